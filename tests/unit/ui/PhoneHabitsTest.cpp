// The habits of a phone player's hands, played through real taps on the
// booted game: double taps over a screen that just changed, the back
// gesture, and taps on the dimmed area around a popup.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "battle/Battle_Manager.h"
#include "battle/Dungeon_Manager.h"
#include "battle/Monster_Data.h"
#include "battle/Monster_Manager.h"
#include "battle/sBattleCard_Logic.h"
#include "core/sRoot_InitRoot.h"
#include "items/Item_Manager.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/EventSystem.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "player/Player_Data.h"
#include "player/Player_Manager.h"
#include "save/sRoot_SaveManager.h"
#include "ui/sRoot_MsgTip.h"
#include "save/Money.h"
#include "support/GameHarness.h"
#include "ui/UI_Manager.h"

namespace {

constexpr const char* kLogin = "Canvas/UI_Dynamic/Panel_Login/Button_OpenMainPanel";
constexpr const char* kAward = "Canvas/UI_Tips/Panel_Tips";
constexpr const char* kAwardOk = "Canvas/UI_Tips/Panel_Tips/Card/Button_Back";
constexpr const char* kCastle = "Canvas/UI_Dynamic/Panel_Castle";
constexpr const char* kShop = "Canvas/UI_Dynamic/Panel_Castle/Panel_Shop";
constexpr const char* kItem = "Canvas/UI_Dynamic/Panel_Item";
constexpr const char* kSlots = "Canvas/UI_Dynamic/Panel_Item/EquipBoard";
constexpr const char* kItemTips = "Canvas/UI_Tips/Panel_ItemTips";
constexpr const char* kUpgradeTips = "Canvas/UI_Tips/Panel_UpgradeTips";
constexpr const char* kAttTips = "Canvas/UI_Tips/Panel_AttTips";
constexpr const char* kTalentTips = "Canvas/UI_Tips/Panel_TalentTips";
constexpr int kSword = 101000;

std::string Tab(int i) { return "Canvas/UI_Tips/Panel_Com/ComButtonList/Button" + std::to_string(i); }
UI_Manager& Ui() { return *sRoot_InitRoot::instance->ui_manager; }

std::map<int, int> MonsterLives() {
  std::map<int, int> lives;
  for (const auto& [id, monster] : *Battle_Manager::monster_manager->battle_monsterList) lives[id] = monster->nowlife;
  return lives;
}

int Clicks() {
  int n = 0;
  for (const auto& s : platform::Audio::History())
    if (s.clip == "Clicked") ++n;
  return n;
}

using Rect = GameHarness::Rect;

Rect Box(const platform::Node* n) {
  const platform::Vec3 c = n->WorldPosition();
  const platform::Vec3 s = n->WorldScale();
  const float hw = n->Size().x * s.x / 2.0f, hh = n->Size().y * s.y / 2.0f;
  return {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
}

// The toasts on screen: their text and where their shown style sits.
struct ToastSeen {
  std::string text;
  Rect box;
};
std::vector<ToastSeen> Toasts() {
  std::vector<ToastSeen> out;
  for (const platform::NodeRef& ref : sRoot_MsgTip::instance->tipslist) {
    platform::Node* toast = ref.get();
    if (!toast) continue;
    for (platform::Node* child : toast->Children()) {
      if (!child->ActiveSelf()) continue;
      const auto* label = child->Find("Text_Message")->GetComponent<platform::Label>();
      out.push_back({label->PlainText(), Box(child)});
    }
  }
  return out;
}

class PhoneHabits : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.Boot());
    Enter();
  }
  void Enter() {
    ASSERT_TRUE(h.Tap(kLogin));
    h.Advance(0.5);
  }
  void Open(int tab) {
    ASSERT_TRUE(h.Tap(Tab(tab)));
    h.Advance(0.5);
  }
  // A point on the dimmed area of a popup, just above its card at full size
  // (the card may still be growing in).
  platform::Vec2 Outside(const std::string& panel) {
    platform::Node* card = h.Node(panel + "/Card");
    const platform::Vec2 centre = platform::SceneDriver::Centre(card);
    return {centre.x, centre.y + card->Size().y / 2.0f + 60.0f};
  }
  std::string Worn() {
    auto sword = sRoot_InitRoot::instance->item_Manager->AddItem(kSword, 1, nullptr);
    sRoot_InitRoot::instance->item_Manager->EquipItem(sword);
    h.Frame();
    return std::string(kSlots) + "/0/" + std::to_string(sword->serialid);
  }

  // Taps the monster until it falls (the hero kept alive meanwhile).
  void Kill(const std::shared_ptr<Card_Data>& card) {
    const std::string button = card->node_Card->Path() + "/Button_Click";
    for (int i = 0; i < 80 && card->monster_data->nowlife > 0; ++i) {
      sRoot_InitRoot::instance->player_manager->Player_battle_Data->nowlife = 1 << 20;
      h.Tap(button);
      if (card->monster_data->nowlife > 0) h.Advance(1.2);
    }
    ASSERT_LE(card->monster_data->nowlife, 0);
  }
  static std::shared_ptr<Card_Data> TopMonster() {
    for (int i = 0; i < 3; ++i)
      if (const auto& card = sBattleCard_Logic::intance->BattleCardList[static_cast<std::size_t>(i)]; card->monster_data)
        return card;
    return nullptr;
  }

  GameHarness h{4242u};
};

// Back at the battle after time away, the award's OK is double-tapped: the
// second tap lands where a card lies under OK, and must not fight it.
TEST_F(PhoneHabits, ASecondTapOnAClosedAwardNeverFightsTheCardBelow) {
  ASSERT_TRUE(h.Restart());
  h.AdvanceWallClock(600.0);
  Enter();
  ASSERT_TRUE(h.Visible(kAward)) << "time away shows its award";
  h.Advance(1.0);
  const platform::Vec2 ok = platform::SceneDriver::Centre(h.Node(kAwardOk));
  const std::map<int, int> before = MonsterLives();

  ASSERT_TRUE(h.DoubleTap(kAwardOk));
  EXPECT_FALSE(h.Visible(kAward));
  h.Advance(0.2);
  // The fixture shows the fault: a monster card's button lies under OK.
  platform::Node* below = platform::EventSystem::Current().Raycast(ok);
  ASSERT_NE(below, nullptr);
  ASSERT_NE(platform::EventSystem::ButtonFor(below), nullptr);
  EXPECT_EQ(MonsterLives(), before) << "the second tap fought " << below->Path();

  // Once the screen has settled the same spot fights, as a deliberate tap should.
  h.TapAt(ok);
  EXPECT_NE(MonsterLives(), before);
}

// On Items the details' X lies over a slot; neither a double tap nor a quick
// tap opens the slot beneath, and a tap right after the X is dropped whole.
TEST_F(PhoneHabits, DoubleTappingAnXOpensNothingBeneath) {
  Open(3);
  const std::string worn = Worn();
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(h.Tap(worn));
    h.Advance(0.5);
    ASSERT_TRUE(h.Visible(kItemTips));
    const std::string x = std::string(kItemTips) + "/Card/Button_Back";
    ASSERT_TRUE(round == 0 ? h.DoubleTap(x) : h.DoubleTap(x, 0.29));
    h.Advance(0.5);
    EXPECT_FALSE(h.Visible(kItemTips));
    EXPECT_FALSE(h.Visible(kUpgradeTips)) << "round " << round;
  }
  // After the hold a tap opens what it is on again: the screen is not trapped.
  ASSERT_TRUE(h.Tap(worn));
  EXPECT_TRUE(h.Visible(kItemTips));
}

// Presses are held for a moment after a popup opens; switching main screens
// from the tab bar holds nothing (the finger stays on the bar).
TEST_F(PhoneHabits, PressesAreHeldForAMomentAfterAPopupChanges) {
  ASSERT_TRUE(h.Tap(Tab(0)));
  EXPECT_EQ(platform::EventSystem::Current().HeldSeconds(), 0.0);
  ASSERT_TRUE(h.QuickTap(Tab(1)));
  EXPECT_TRUE(h.Visible("Canvas/UI_Dynamic/Panel_Talent"));
  Open(0);
  const std::string shopButton = std::string(kCastle) + "/Button_OPenShop";
  ASSERT_TRUE(h.Tap(shopButton));
  ASSERT_TRUE(h.Visible(kShop));
  const double held = platform::EventSystem::Current().HeldSeconds();
  EXPECT_GT(held, 0.25);
  EXPECT_LE(held, platform::EventSystem::HoldSeconds);
  // Quick taps within the hold reach nothing: the X stays unpressed.
  const std::string x = std::string(kShop) + "/Card/Button_Back";
  ASSERT_TRUE(h.QuickTap(x));
  EXPECT_TRUE(h.Visible(kShop));
  h.Advance(0.31);
  ASSERT_TRUE(h.QuickTap(x));
  EXPECT_FALSE(h.Visible(kShop));
}

// Back closes the top panel as its X does (sound and all); on a base screen it
// has nothing to close and leaves the page's own back to the browser.
TEST_F(PhoneHabits, BackClosesTheTopPanelAsItsXDoes) {
  EXPECT_EQ(Ui().Back_Depth(), 0);
  EXPECT_FALSE(Ui().Back());

  Open(0);
  ASSERT_TRUE(h.Tap(std::string(kCastle) + "/Button_OPenShop"));
  h.Advance(0.5);
  EXPECT_EQ(Ui().Back_Depth(), 1);
  // An offer's details over the shop: two entries, the details on top.
  ASSERT_TRUE(h.Tap(std::string(kShop) + "/Card/ShopList/" +
                    h.Node(std::string(kShop) + "/Card/ShopList")->Child(0)->Name() + "/Image_Hit"));
  h.Advance(0.5);
  ASSERT_TRUE(h.Visible(kItemTips));
  EXPECT_EQ(Ui().Back_Depth(), 2);

  const int clicks = Clicks();
  EXPECT_TRUE(Ui().Back());
  h.Advance(0.5);
  EXPECT_FALSE(h.Visible(kItemTips));
  EXPECT_TRUE(h.Visible(kShop));
  EXPECT_EQ(Clicks(), clicks + 1) << "the X's own click sound";
  EXPECT_TRUE(Ui().Back());
  h.Advance(0.5);
  EXPECT_FALSE(h.Visible(kShop));
  EXPECT_TRUE(h.Visible(kCastle)) << "the base screen stays";
  EXPECT_EQ(Ui().Back_Depth(), 0);
  EXPECT_FALSE(Ui().Back());
  EXPECT_TRUE(h.Visible(kCastle));
}

// In the settings a restore question is answered No by back before the
// settings themselves close; nothing is restored.
TEST_F(PhoneHabits, BackAnswersAnOpenRestoreQuestionWithNoFirst) {
  ASSERT_TRUE(h.Restart());  // this session keeps the save it found as a backup
  Enter();
  Open(0);
  ASSERT_TRUE(h.Tap("//Panel_Castle/Button_Settings"));
  ASSERT_TRUE(h.Tap("//Panel_Settings/Card/Tab_Backups"));
  ASSERT_TRUE(h.Tap("//Panel_Settings/Card/Page_Backups/BackupList/Backup0"));
  const std::string question = "//Panel_Settings/Card/Page_Backups/Panel_Confirm";
  ASSERT_TRUE(h.Visible(question));
  EXPECT_TRUE(Ui().Back());
  EXPECT_FALSE(h.Visible(question));
  EXPECT_TRUE(h.Visible("//Panel_Settings"));
  EXPECT_TRUE(Ui().Back());
  EXPECT_FALSE(h.Visible("//Panel_Settings"));
  EXPECT_EQ(h.Restarts(), 0);
}

// Back keeps the X's rules: a close button that still waits refuses back too.
TEST_F(PhoneHabits, BackWaitsForACloseButtonThatWaits) {
  h.Advance(0.5);
  Battle_Manager::dungeon_manager->Failed_Dungeon();
  ASSERT_TRUE(h.Visible(kAward));
  EXPECT_EQ(Ui().Back_Depth(), 1);
  EXPECT_FALSE(Ui().Back());
  EXPECT_TRUE(h.Visible(kAward));
  h.Advance(0.6);
  EXPECT_TRUE(Ui().Back());
  EXPECT_FALSE(h.Visible(kAward));
}

// Popups that only inform close on a tap on the dimmed area around them; a
// tap on the card itself does not, nor does one within the hold after opening.
TEST_F(PhoneHabits, InformationalPopupsCloseOnATapOutside) {
  Open(3);
  const std::string worn = Worn();
  struct Case {
    std::string open;  // what opens the popup
    const char* panel;
  };
  const Case cases[] = {
      {worn, kItemTips},
      {std::string(kItem) + "/Button_TotalAtt", kAttTips},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(h.Tap(c.open));
    ASSERT_TRUE(h.Visible(c.panel)) << c.panel;
    const platform::Vec2 outside = Outside(c.panel);
    h.TapAt(outside, /*quick=*/true);
    EXPECT_TRUE(h.Visible(c.panel)) << c.panel << ": a tap right after the opening is held";
    h.Advance(0.5);
    ASSERT_TRUE(h.Tap(std::string(c.panel) + "/Card"));
    EXPECT_TRUE(h.Visible(c.panel)) << c.panel << ": a tap on the card keeps it";
    const int clicks = Clicks();
    h.TapAt(outside);
    h.Advance(0.5);
    EXPECT_FALSE(h.Visible(c.panel)) << c.panel;
    EXPECT_EQ(Clicks(), clicks + 1) << c.panel;
    EXPECT_FALSE(h.Visible(kUpgradeTips)) << "nothing opens beneath";
  }

  // Talent details: the same.
  Open(1);
  platform::Node* content = h.Node("Canvas/UI_Dynamic/Panel_Talent/ScrollView_Skill/Content");
  ASSERT_NE(content, nullptr);
  platform::Node* cell = nullptr;
  for (platform::Node* child : content->Children())
    if (platform::SceneDriver::Reachable(child)) cell = child;
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(h.Tap(cell->Path() + "/Button_Click"));
  h.Advance(0.5);
  ASSERT_TRUE(h.Visible(kTalentTips));
  h.TapAt(Outside(kTalentTips));
  h.Advance(0.5);
  EXPECT_FALSE(h.Visible(kTalentTips));
}

// A purchase and a strengthen panel still need their buttons.
TEST_F(PhoneHabits, PurchasesAndUpgradesIgnoreATapOutside) {
  Open(3);
  ASSERT_TRUE(h.Tap(std::string(kSlots) + "/1"));
  h.Advance(0.5);
  ASSERT_TRUE(h.Visible(kUpgradeTips));
  h.TapAt(Outside(kUpgradeTips));
  EXPECT_TRUE(h.Visible(kUpgradeTips));
  ASSERT_TRUE(h.Tap(std::string(kUpgradeTips) + "/Card/Button_Back"));

  Open(0);
  ASSERT_TRUE(h.Tap(std::string(kCastle) + "/Button_OPenShop"));
  h.Advance(0.5);
  ASSERT_TRUE(h.Tap(std::string(kShop) + "/Card/ShopList/" +
                    h.Node(std::string(kShop) + "/Card/ShopList")->Child(0)->Name() + "/Image_Hit"));
  h.Advance(0.5);
  ASSERT_TRUE(h.Visible(kItemTips));
  const std::int64_t gold = sRoot_InitRoot::money->GetGold();
  h.TapAt(Outside(kItemTips));
  h.Advance(0.5);
  EXPECT_TRUE(h.Visible(kItemTips)) << "an offer waits for Buy or its X";
  EXPECT_EQ(sRoot_InitRoot::money->GetGold(), gold);
}

// Mashing UPGRADE X5 without gold: one toast that counts, not a wall of
// them, and never over the button just used.
TEST_F(PhoneHabits, RepeatedMessagesCountInsteadOfStacking) {
  Open(3);
  const std::string worn = Worn();
  sRoot_SaveManager::instance->cDataSave->Gold_L = 0;
  ASSERT_TRUE(h.Tap(worn));
  const std::string x5 = std::string(kItemTips) + "/Card/Item_EquipInfo/Button_UpgradeX5";
  h.Advance(1.6);  // the bag's own message about the new sword is gone
  ASSERT_TRUE(h.Tap(x5));
  ASSERT_EQ(Toasts().size(), 1u);
  EXPECT_EQ(Toasts()[0].text, "Not enough money!  x5");
  for (int i = 0; i < 3; ++i) {
    h.Advance(0.2);
    ASSERT_TRUE(h.QuickTap(x5));
  }
  ASSERT_EQ(Toasts().size(), 1u);
  EXPECT_EQ(Toasts()[0].text, "Not enough money!  x20");
  EXPECT_FALSE(Toasts()[0].box.Overlaps(h.WorldRect(x5))) << "the toast covers the button just used";
  // It lives its whole time from the last repeat on.
  h.Advance(1.4);
  EXPECT_EQ(Toasts().size(), 1u);
  h.Advance(0.3);
  EXPECT_TRUE(Toasts().empty());
}

// The talents' reset button sits where the first toast would: its refusal
// goes elsewhere, and a second refusal counts on the same toast.
TEST_F(PhoneHabits, ARefusalNeverCoversTheButtonThatWasRefused) {
  Open(1);
  sRoot_SaveManager::instance->cDataSave->GemNum = 0;
  const std::string reset = "Canvas/UI_Dynamic/Panel_Talent/Button_Reset";
  ASSERT_TRUE(h.Tap(reset));
  ASSERT_EQ(Toasts().size(), 1u);
  EXPECT_EQ(Toasts()[0].text, "Not enough money!");
  EXPECT_FALSE(Toasts()[0].box.Overlaps(h.WorldRect(reset)));
  ASSERT_TRUE(h.Tap(reset));
  ASSERT_EQ(Toasts().size(), 1u);
  EXPECT_EQ(Toasts()[0].text, "Not enough money!  x2");
}

// After a kill the gold and experience messages stay off the hero's name and
// life, and off the card just tapped.
TEST_F(PhoneHabits, KillMessagesNeverCoverTheHeroOrTheCardJustUsed) {
  h.Advance(0.5);
  const auto card = TopMonster();
  ASSERT_NE(card, nullptr);
  const Rect cardBox = Box(card->node_Card.get());
  Kill(card);
  const std::vector<ToastSeen> toasts = Toasts();
  ASSERT_GE(toasts.size(), 2u);
  const Rect hero = Box(sRoot_InitRoot::instance->player_manager->Player_battle_Data->node_player.get());
  for (const ToastSeen& t : toasts) {
    EXPECT_FALSE(t.box.Overlaps(hero)) << t.text << " covers the hero";
    EXPECT_FALSE(t.box.Overlaps(cardBox)) << t.text << " covers the card just used";
    for (const ToastSeen& other : toasts)
      if (&other != &t) {
        EXPECT_FALSE(t.box.Overlaps(other.box)) << t.text << " lies on " << other.text;
      }
  }
}

// A boss kill shows what it gave together in one short banner.
TEST_F(PhoneHabits, ABossKillShowsItsRewardsInOneShortBanner) {
  h.Advance(0.5);
  const auto card = TopMonster();
  ASSERT_NE(card, nullptr);
  card->monster_data->isboss = 1;
  const std::size_t before = Toasts().size();
  Kill(card);
  platform::Node* banner = h.Node("//Toast_Banner");
  ASSERT_NE(banner, nullptr);
  std::string all;
  for (platform::Label* label : banner->GetComponentsInChildren<platform::Label>(false)) all += label->PlainText() + "\n";
  EXPECT_NE(all.find("BOSS DEFEATED"), std::string::npos) << all;
  EXPECT_NE(all.find("Get Gem : 20"), std::string::npos) << all;
  EXPECT_NE(all.find("Get gold coins: "), std::string::npos) << all;
  EXPECT_NE(all.find("Get Exp : "), std::string::npos) << all;
  EXPECT_EQ(Toasts().size(), before) << "the rewards are not stacked one by one as well";
  // Over the layer's header, clear of the hero, and gone in two seconds.
  EXPECT_FALSE(Box(banner).Overlaps(Box(sRoot_InitRoot::instance->player_manager->Player_battle_Data->node_player.get())));
  h.Advance(2.1);
  EXPECT_EQ(h.Node("//Toast_Banner"), nullptr);
}

}  // namespace
