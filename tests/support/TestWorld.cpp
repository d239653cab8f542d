/*
 * Sets up and undoes the process-wide state that a rule test runs on. The constructor points the
 * engine's paths at a temporary folder, tables are registered as resource overrides, and
 * StartServices then brings up the services with an empty root on top. Stop takes down only the
 * root and the services, so the tables and the data folder outlive a Restart; the destructor
 * clears the rest. Record and Wallet reach through statics and need started services.
 */
#include "support/TestWorld.h"

#include <algorithm>

#include "core/IAwardTipsView.h"
#include "battle/IBattleCardView.h"
#include "battle/IMonsterView.h"
#include "battle/sBattleCard_Logic.h"
#include "battle/sBattle_Slider.h"
#include "battle/sMonster_Logic.h"
#include "battle/sPlayer_Logic.h"
#include "battle/sPlayer_Power.h"
#include "app/GameServices.h"
#include "core/sRoot_ConfigManger.h"
#include "core/sRoot_LanguageConfig.h"
#include "items/IItemView.h"
#include "items/sItem_Logic.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "core/IFeedbackView.h"
#include "core/IMsgTipView.h"
#include "player/IPlayerView.h"
#include "player/IPowerView.h"
#include "core/ISoundView.h"
#include "core/IAwardView.h"
#include "rewards/IShopView.h"
#include "rewards/sDaily_Logic.h"
#include "rewards/sGift_Logic.h"
#include "rewards/sIdle_Logic.h"
#include "rewards/sShop_Logic.h"
#include "core/IGameDataChange.h"
#include "save/Money.h"
#include "save/sRoot_SaveManager.h"
#include "skills/Buff_Manager.h"
#include "skills/IBuffView.h"
#include "skills/ISkillView.h"
#include "skills/Skill_Manager.h"
#include "skills/sBuff_Logic.h"
#include "skills/sSkill_Logic.h"
#include "talents/Talent_GameBuff.h"
#include "talents/sTalent_Logic.h"
#include "ui/UIEvent.h"
#include "ui/sRed_Logic.h"
#include "ui/sRoot_Feedback.h"
#include "ui/sRoot_MsgTip.h"
#include "ui/sRoot_SoundManger.h"

namespace {

std::string FolderName(const std::string& prefix) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // Outside a running test there is no test info, so the name ends in "none": prefix "items" gives
  // "items_none".
  std::string name = prefix + "_" + (test ? test->name() : "none");
  // A parameterised test's name ("Case/1") would make a folder inside one that is never removed.
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
}

}  // namespace

TestWorld::TestWorld(const std::string& prefix) : folder_(FolderName(prefix)) {
  platform::Paths::SetDataFolder(folder_.Path());
}

// A derived fixture's own members are already destroyed when this runs, so nothing here may rely
// on them. folder_ goes only after this body, once the paths no longer point at it.
TestWorld::~TestWorld() {
  Stop();
  platform::Engine::Reset();
  platform::Resources::ClearOverrides();
  platform::Clock::SetCurrent(nullptr);
  platform::SystemRandom::SeedFromClock();
  platform::Paths::SetDataFolder({});
  ResetInstances();
}

void TestWorld::Table(const std::string& name, const std::vector<std::string>& rows) {
  std::string text;
  // The last row gets its line end too; with no rows the table is an empty text.
  for (const std::string& row : rows) text += row + "\r\n";
  platform::Resources::Override("Config/csv/" + name, text);
}

void TestWorld::AppendColumn(std::string& header, std::string_view name) {
  // The comma goes before every name but the first: "life" then "attack" gives "life,attack".
  if (!header.empty()) header += ',';
  header += name;
}

void TestWorld::StartServices() {
  GameServices::Start();
  root_ = std::make_unique<sRoot_InitRoot>();
  // A plain pointer beside the owning root_: code under test finds the root through it.
  sRoot_InitRoot::instance = root_.get();
}

void TestWorld::Stop() {
  // The root goes first, while the services its parts may use still stand.
  root_.reset();
  GameServices::Stop();
}

void TestWorld::Restart(const std::function<void()>& start) {
  // Saved while the services still exist; `start` must then call StartServices itself, as nothing
  // is rebuilt here.
  sRoot_SaveManager::instance->SaveAll();
  Stop();
  start();
}

Save_Data& TestWorld::Record() { return *sRoot_SaveManager::instance->cDataSave; }

Money& TestWorld::Wallet() { return *sRoot_InitRoot::money; }

// The pointers are only cleared, never deleted, so their owners must release the objects. A class
// that gains such a static needs a line here, or its pointer leaks into the next test.
void TestWorld::ResetInstances() {
  sRoot_InitRoot::ResetForTests();
  sRoot_Feedback::instance = nullptr;
  sRoot_MsgTip::instance = nullptr;
  sRoot_SoundManger::instance = nullptr;
  UIEvent::instance = nullptr;
  sRed_Logic::instance = nullptr;

  IPlayerView::instance = nullptr;
  IMonsterView::instance = nullptr;
  IBattleCardView::intance = nullptr;
  IAwardTipsView::instance = nullptr;
  IMsgTipView::instance = nullptr;
  ISoundView::instance = nullptr;
  IPowerView::instance = nullptr;
  IFeedbackView::instance = nullptr;
  IBuffView::instance = nullptr;
  ISkillView::instance = nullptr;
  IItemView::instance = nullptr;
  IAwardView::instance = nullptr;
  IShopView::instance = nullptr;

  sBattleCard_Logic::intance = nullptr;
  sBattle_Slider::instance = nullptr;
  sMonster_Logic::instance = nullptr;
  sPlayer_Logic::instance = nullptr;
  sPlayer_Power::instance = nullptr;
  sBuff_Logic::instance = nullptr;
  sSkill_Logic::instance = nullptr;
  sItem_Logic::instance = nullptr;
  sTalent_Logic::instance = nullptr;
  sDaily_Logic::instance = nullptr;
  sGift_Logic::instance = nullptr;
  sIdle_Logic::instance = nullptr;
  sShop_Logic::instance = nullptr;

  // These hold node references, not raw pointers, so they are reset rather than set to null.
  Skill_Manager::OwnerNode.reset();
  Buff_Manager::OwnerNode.reset();
  Talent_GameBuff::OwnerNode.reset();
}
