/*
 * Brings the game up as one numbered list of steps: services first, then the managers, then the
 * clock routine. Awake claims the single root and runs the list to its end, or leaves it to a
 * caller that takes one step at a time through Start_Next; startDone_ remembers how far the list
 * has come. Build makes chosen managers outside that count but in the same table order. The root
 * pointer and several other fields are static, so ResetForTests clears them by hand.
 */
#include "core/sRoot_InitRoot.h"

#include <iterator>

#include "battle/Battle_Manager.h"
#include "battle/Monster_Manager.h"
#include "core/IGameDataChange.h"
#include "core/sRoot_ConfigManger.h"
#include "core/sRoot_LanguageConfig.h"
#include "items/Item_DropManager.h"
#include "items/Item_Manager.h"
#include "items/RandomController.h"
#include "platform/Analytics.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Routine.h"
#include "player/Attribute_Manager.h"
#include "player/Player_Manager.h"
#include "rewards/Daily_Manager.h"
#include "rewards/Idle_Manager.h"
#include "rewards/Shop_Manager.h"
#include "rewards/cAnalytics_Event.h"
#include "save/Money.h"
#include "save/sRoot_SaveManager.h"
#include "skills/Buff_Manager.h"
#include "skills/Skill_Manager.h"
#include "talents/Talent_Manager.h"
#include "ui/Game_Settings.h"
#include "ui/UI_Manager.h"
#include "ui/cPanel_Login.h"
#include "ui/sRoot_Feedback.h"
#include "ui/sRoot_MsgTip.h"
#include "ui/sRoot_SoundManger.h"

namespace {

// The game clock: idle gold every second of game time, from one second after start-up.
platform::Routine GameTimer(sRoot_InitRoot* root) {
  co_await platform::Wait(1.0);
  for (;;) {
    // The manager is looked up anew on each tick, so a root without one pays nothing. The root
    // pointer is a bare one: the routine must not outlive the root.
    if (root->idle_Manager) root->idle_Manager->Add_IdleAward();
    co_await platform::Wait(1.0);
  }
}

void RegisterResetHook() {
  // The flag lasts for the whole process and no reset clears it, so later roots do not add the
  // hook again.
  static bool registered = false;
  if (registered) return;
  registered = true;
  platform::Engine::AddResetHook([] { sRoot_InitRoot::ResetForTests(); });
}

using Part = sRoot_InitRoot::Part;

// Order matters between entries: the constructor of Battle_Manager copies the monster and buff
// managers from the root, so Part::Monster and Part::Buff must stand before Part::Battle.
struct BuildStep {
  Part part;
  void (*build)(sRoot_InitRoot& root);
};

// The one place for the build order.
constexpr BuildStep kBuildOrder[] = {
    {Part::UI,
     [](sRoot_InitRoot& r) {
       // Stored before Create runs, so the root already has its UI manager while the login panel
       // is being made.
       r.ui_manager = std::make_shared<UI_Manager>();
       r.ui_manager->Create(std::make_shared<cPanel_Login>(), "Prefabs/UI/Panel_Login", true, 0);
     }},
    {Part::Idle, [](sRoot_InitRoot& r) { r.idle_Manager = std::make_shared<Idle_Manager>(); }},
    {Part::Money, [](sRoot_InitRoot&) { sRoot_InitRoot::money = std::make_shared<Money>(); }},
    {Part::Attribute, [](sRoot_InitRoot& r) { r.attribute_manager = std::make_shared<Attribute_Manager>(); }},
    {Part::Random, [](sRoot_InitRoot& r) { r.randomcontroller = std::make_shared<RandomController>(); }},
    {Part::Item, [](sRoot_InitRoot& r) { r.item_Manager = std::make_shared<Item_Manager>(); }},
    {Part::ItemDrop, [](sRoot_InitRoot& r) { r.item_dropmanager = std::make_shared<Item_DropManager>(); }},
    {Part::Player, [](sRoot_InitRoot& r) { r.player_manager = std::make_shared<Player_Manager>(); }},
    {Part::Monster, [](sRoot_InitRoot& r) { r.monster_manager = std::make_shared<Monster_Manager>(); }},
    {Part::Buff, [](sRoot_InitRoot& r) { r.buff_manager = std::make_shared<Buff_Manager>(); }},
    {Part::Skill, [](sRoot_InitRoot& r) { r.skill_manager = std::make_shared<Skill_Manager>(); }},
    {Part::Talent, [](sRoot_InitRoot& r) { r.talent_manager = std::make_shared<Talent_Manager>(); }},
    {Part::Battle, [](sRoot_InitRoot& r) { r.battle_manager = std::make_shared<Battle_Manager>(); }},
    {Part::Shop, [](sRoot_InitRoot& r) { r.shop_manager = std::make_shared<Shop_Manager>(); }},
    {Part::Daily, [](sRoot_InitRoot& r) { r.daily_manager = std::make_shared<Daily_Manager>(); }},
};

// The services the parts stand on, each its own step of the start.
constexpr void (*kServices[])(sRoot_InitRoot& root) = {
    [](sRoot_InitRoot& r) { r.node()->AddComponent<sRoot_ConfigManger>(); },
    [](sRoot_InitRoot& r) { r.node()->AddComponent<sRoot_SaveManager>(); },
    // The player's settings beside the save, applied before anything plays or moves.
    [](sRoot_InitRoot&) { Game_Settings::Load(); },
    [](sRoot_InitRoot& r) { r.node()->AddComponent<sRoot_SoundManger>(); },
    [](sRoot_InitRoot& r) { r.node()->AddComponent<sRoot_MsgTip>(); },
    [](sRoot_InitRoot& r) { r.node()->AddComponent<sRoot_Feedback>(); },
    [](sRoot_InitRoot& r) { r.node()->AddComponent<sRoot_LanguageConfig>(); },
};
constexpr int kServiceCount = static_cast<int>(std::size(kServices));
// Both counts follow the tables: 7 services and 15 parts plus the clock give 23 steps, numbered 0
// to 22. A new table row needs no change here.
constexpr int kPartCount = static_cast<int>(std::size(kBuildOrder));

}  // namespace

sRoot_InitRoot::~sRoot_InitRoot() {
  // A second root on its way out must not clear the pointer to the first one.
  if (instance == this) instance = nullptr;
}

void sRoot_InitRoot::Awake() {
  RegisterResetHook();
  // A second root (the first scene loaded again) removes itself and builds nothing.
  if (instance && instance != this) {
    platform::Destroy(node(), 0.0);
    return;
  }
  // Must come before the steps: Start_Next refuses to run unless this root is the instance, and
  // Battle_Manager reads the instance while it is built.
  instance = this;
  Init_Analytics();
  cAnalytics_Event = std::make_shared<::cAnalytics_Event>();

  if (holdStart_) return;
  while (Start_Next()) {
  }
}

// Takes effect only when set before Awake, which reads the flag once and otherwise runs every step
// itself.
void sRoot_InitRoot::Hold_Start(bool hold) { holdStart_ = hold; }

// Services, parts, and the game clock last.
int sRoot_InitRoot::Start_Steps() { return kServiceCount + kPartCount + 1; }

// Runs one step and returns true, also for the last one; only the call after that returns false.
bool sRoot_InitRoot::Start_Next() {
  // A root that removed itself (a second one) starts nothing.
  if (instance != this || startDone_ >= Start_Steps()) return false;
  // Counted before it runs, so a step that calls back into Start_Next moves on to the next one and
  // does not repeat itself.
  const int step = startDone_++;
  // With 7 services, step 6 is the last of them, step 7 is kBuildOrder[0] (the UI) and step 22
  // starts the clock.
  if (step < kServiceCount) kServices[step](*this);
  else if (step < kServiceCount + kPartCount) kBuildOrder[step - kServiceCount].build(*this);
  else StartRoutine(GameTimer(this));
  return true;
}

// The table is the outer loop, so the caller's order does not count: asking for Battle, then
// Monster still builds Monster first. A part with no entry in the table is passed over.
void sRoot_InitRoot::Build(std::initializer_list<Part> parts) {
  for (const BuildStep& step : kBuildOrder)
    for (Part wanted : parts)
      if (wanted == step.part) {
        step.build(*this);
        // A part listed twice is built once.
        break;
      }
}

void sRoot_InitRoot::Init_Analytics() {
  // The answer comes later; start-up does not wait for it. It touches no game state.
  platform::Analytics::CheckDependencies([](platform::DependencyStatus status) {
    if (status == platform::DependencyStatus::Available) {
      platform::Analytics::DefaultInstance();
    } else {
      platform::Log::Error("Could not resolve all analytics dependencies: " +
                           std::to_string(static_cast<int>(status)));
    }
  });
}

void sRoot_InitRoot::ResetForTests() {
  // With the pointer cleared, an old root destroyed later finds that it is not the instance and
  // leaves a newer root in place.
  instance = nullptr;
  holdStart_ = false;
  money.reset();
  sRoot_ConfigManger::instance = nullptr;
  sRoot_ConfigManger::xml_ConifgData.clear();
  sRoot_ConfigManger::onLanguageChanged.clear();
  sRoot_SaveManager::instance = nullptr;
  sRoot_LanguageConfig::instance = nullptr;
  IGameDataChange::instance = nullptr;
}
