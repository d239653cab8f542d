/*
 * Drives the login, the bottom tabs, the castle and the top bar counters through real taps, while
 * the other screens are panels that merely count their entries and exits. SetUp registers those
 * panels first and the login panel last; the login button then builds what is still absent, so a
 * test calls Login() before it looks up a tab, a counter or a red dot. The tests share the panel
 * manager and sound recorder of the base fixture, plus the save record and money behind global
 * instances. The version test needs none of this and only reads the package file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/UI_StringData.h"
#include "core/sRoot_InitRoot.h"
#include "rewards/Idle_Manager.h"
#include "save/Money.h"
#include "save/sRoot_SaveManager.h"
#include "UiFixture.h"
#include "ui/cPanel_Com.h"
#include "ui/cPanel_Login.h"
#include "ui/sRed_Logic.h"

namespace {

// The shipped shell templates with counting stand-ins for the other screens'
// panels, so only the shell's own code runs.
class MainScreens : public UiTest {
 protected:
  // The base fixture comes first because the panel manager used below belongs to it.
  void SetUp() override {
    UiTest::SetUp();
    root = std::make_unique<sRoot_InitRoot>();
    sRoot_InitRoot::instance = root.get();
    root->idle_Manager = std::make_shared<Idle_Manager>();
    struct Other {
      const char* name;
      int type;
    };
    // The number is the panel type: 0 for main screens that replace one another, 1 for panels that
    // open on top of them.
    for (const Other& o : {Other{"Panel_Item", 0}, Other{"Panel_Talent", 0}, Other{"Panel_Recharge", 0},
                           Other{"Panel_UpgradeTips", 1}, Other{"Panel_TalentTips", 1}, Other{"Panel_Shop", 1},
                           Other{"Panel_Daily", 1}, Other{"Panel_AttTips", 1}, Other{"Panel_Battle", 0}}) {
      // The template must exist before Create, which otherwise logs an error and registers
      // nothing.
      PlainPanel(o.name);
      auto panel = std::make_shared<CountingPanel>();
      // The map only borrows the pointer; the panel is handed to the manager, so an entry is good
      // while that panel stays registered.
      others[o.name] = panel.get();
      ui->Create(panel, std::string("Prefabs/UI/") + o.name, true, o.type);
    }
    // Creating a name that is already registered changes nothing, so the login later keeps these
    // counting panels instead of building the real ones. Hiding comes before the login panel is
    // created, which leaves the login as the one main panel on show.
    ui->HideAll();  // built after login in the game
    ui->Create(std::make_shared<cPanel_Login>(), UI_StringData::path_Panel_Login, true, 0);
  }
  void TearDown() override {
    // The root goes before the base fixture takes down the interface it was used with.
    root.reset();
    UiTest::TearDown();
  }

  void Login() { Tap(Find("Canvas/UI_Dynamic/Panel_Login/Button_OpenMainPanel")); }
  // Tabs by index: 0 castle, 1 talent, 2 battle, 3 item, 4 recharge. They exist only after the
  // login.
  platform::Node* Tab(int i) { return Find("Canvas/UI_Tips/Panel_Com/ComButtonList/Button" + std::to_string(i)); }
  // Gives null when the bar has not been built yet, so call it after Login().
  cPanel_Com* Com() { return dynamic_cast<cPanel_Com*>(ui->Get_Panel("Panel_Com")); }
  std::string Counter(const char* status, const char* label) {
    return TextOf(Find(std::string("Canvas/UI_Tips/Panel_Com/TopBar/") + status + "/" + label));
  }

  std::unique_ptr<sRoot_InitRoot> root;
  std::map<std::string, CountingPanel*> others;
};

// The login's version and the package's version are one number.
TEST(AppVersion, IsThePackageVersion) {
  std::ifstream file(std::string(GAME_RESOURCE_DIR) + "/../package.json");
  ASSERT_TRUE(file);
  const auto package = nlohmann::json::parse(file);
  EXPECT_EQ(package.at("version").get<std::string>(), cPanel_Login::AppVersion);
}

TEST_F(MainScreens, LoginShowsTheVersionAndItsButtonBuildsTheGame) {
  platform::Node* login = Find("Canvas/UI_Dynamic/Panel_Login");
  ASSERT_TRUE(Shown(login));
  EXPECT_EQ(TextOf(login->Find("verText")), std::string("version:") + cPanel_Login::AppVersion);

  Login();
  // Castle, Tips and Com are not among the panels registered in SetUp, so finding them proves that
  // the login button built them.
  for (const char* name : {"Panel_Login", "Panel_Item", "Panel_Castle", "Panel_Talent", "Panel_Recharge", "Panel_Tips",
                           "Panel_UpgradeTips", "Panel_TalentTips", "Panel_Shop", "Panel_Daily", "Panel_AttTips",
                           "Panel_Battle", "Panel_Com"})
    EXPECT_NE(ui->Get_Panel(name), nullptr) << name;
  EXPECT_FALSE(Shown(login));
  EXPECT_EQ(ui->NowOpenIPanel.get(), others["Panel_Battle"]);
  EXPECT_TRUE(Shown(others["Panel_Battle"]->View()));
  EXPECT_EQ(Com()->nowBtn, "Button2");
  // A tab's first child is its selected mark.
  EXPECT_TRUE(Shown(Tab(2)->Child(0)));
  EXPECT_NE(sRoot_SaveManager::instance->cDataSave->LoginTime, 0);  // the login ran
  EXPECT_EQ(others["Panel_Item"]->entered, 0);
}

TEST_F(MainScreens, BottomTabsSwitchPanelsAndTheSelectedTabDoesNothing) {
  Login();
  CountingPanel* battle = others["Panel_Battle"];
  // The entry animation has to finish first. A second entry would set the scale back to 0.8, and
  // 0.05 s later it would not be at 1 yet.
  Advance(0.3);
  Tap(Tab(2));
  Advance(0.05);
  EXPECT_EQ(battle->entered, 1);  // no second entry, no new animation
  EXPECT_FLOAT_EQ(battle->View()->LocalScale().x, 1.0f);

  Tap(Tab(3));
  EXPECT_EQ(battle->exited, 1);
  EXPECT_FALSE(Shown(battle->View()));
  EXPECT_TRUE(Shown(others["Panel_Item"]->View()));
  EXPECT_FALSE(Shown(Tab(2)->Child(0)));
  EXPECT_TRUE(Shown(Tab(3)->Child(0)));

  struct Case {
    int tab;
    const char* panel;
  };
  for (const Case& c : {Case{0, "Panel_Castle"}, Case{1, "Panel_Talent"}, Case{4, "Panel_Recharge"}}) {
    Tap(Tab(c.tab));
    EXPECT_EQ(ui->NowOpenIPanel->name, c.panel);
    EXPECT_TRUE(Shown(ui->NowOpenIPanel->View())) << c.panel;
  }

  // The bar was created as a panel that cannot be hidden, so it outlasts this call while the open
  // main panel does not.
  ui->HideAll();
  EXPECT_TRUE(Shown(Find("Canvas/UI_Tips/Panel_Com")));
  EXPECT_FALSE(Shown(others["Panel_Recharge"]->View()));
}

TEST_F(MainScreens, CastleOpensTheShopOnceAfterThreeEntries) {
  Login();
  // With the tap after this loop the castle is entered four times. If each entry added another
  // listener to its buttons, one tap would open the shop four times and play as many clicks.
  for (int i = 0; i < 3; ++i) {
    Tap(Tab(0));
    Tap(Tab(2));
  }
  Tap(Tab(0));
  Advance(0.3);
  platform::Node* castle = Find("Canvas/UI_Dynamic/Panel_Castle");
  ASSERT_TRUE(Shown(castle));
  // Drops the clicks of the tabs tapped so far, so only the shop button's sound is left to
  // compare.
  sounds.Clear();
  Tap(castle->Find("Button_OPenShop"));
  CountingPanel* shop = others["Panel_Shop"];
  EXPECT_EQ(shop->entered, 1);
  EXPECT_EQ(shop->View()->Parent(), castle);
  EXPECT_EQ(ui->NoWOpenUILv2.get(), shop);
  EXPECT_EQ(sounds.Sounds(), std::vector<std::string>{"Clicked"});

  // The shop hides with the castle and the daily door opens the daily panel.
  Tap(Tab(2));
  EXPECT_FALSE(Shown(shop->View()));
  Tap(Tab(0));
  ui->HideUILv2("Panel_Shop");
  Tap(castle->Find("Button_OPenDaily"));
  EXPECT_EQ(others["Panel_Daily"]->entered, 1);
  EXPECT_EQ(others["Panel_Daily"]->View()->Parent(), castle);
}

TEST_F(MainScreens, CountersFollowTheEventAndShowZero) {
  // The amounts are zeroed before the login, because the counters take their first values while
  // the bar is being built.
  Save_Data& record = *sRoot_SaveManager::instance->cDataSave;
  record.Gold_L = 0;  // a new save starts with some of both
  record.GemNum = 0;
  Login();
  EXPECT_EQ(Counter("Status_Gold", "Text_Gold"), "0");
  EXPECT_EQ(Counter("Status_Gem", "Text_Gem"), "0");
  EXPECT_EQ(Counter("Status_Talent", "Text_Talent"), "0");

  // No event is raised by hand here: adding the money must itself lead to the redraw.
  sRoot_InitRoot::money->Add_Gold(1234567, true);
  sRoot_InitRoot::money->Add_Gem(1000, true);
  EXPECT_EQ(Counter("Status_Gold", "Text_Gold"), "1,234,567");
  EXPECT_EQ(Counter("Status_Gem", "Text_Gem"), "1,000");

  sRoot_SaveManager::instance->cDataSave->ResidueTalentPoint = 42;
  EXPECT_EQ(Counter("Status_Talent", "Text_Talent"), "0");  // only the event redraws
  // Code 4 redraws the talent counter. Until it arrives, the changed record stays invisible.
  ui->RaiseGameDataChange(4);
  EXPECT_EQ(Counter("Status_Talent", "Text_Talent"), "42");
  ui->RaiseGameDataChange(3);  // not a code: nothing

  sRoot_InitRoot::money->Subtract_Gold(1234567);
  EXPECT_EQ(Counter("Status_Gold", "Text_Gold"), "0");
}

TEST_F(MainScreens, CounterFormat) {
  struct Case {
    long long value;
    const char* text;
  };
  // The cases cover negative amounts, which show as 0, both sides of the first separator (999 and
  // 1,000), and the largest 64-bit value, where the grouping must not overflow.
  for (const Case& c : {Case{0, "0"}, Case{-5, "0"}, Case{7, "7"}, Case{999, "999"}, Case{1000, "1,000"},
                        Case{1234567, "1,234,567"}, Case{9223372036854775807LL, "9,223,372,036,854,775,807"}})
    EXPECT_EQ(cPanel_Com::Format_Counter(c.value), c.text) << c.value;
}

TEST_F(MainScreens, RedDotsStartHiddenAndFollowTheirCalls) {
  Login();
  ASSERT_NE(sRed_Logic::instance, nullptr);
  platform::Node* itemDot = Tab(3)->Find("Image_Nofify");
  platform::Node* talentDot = Tab(1)->Find("Image_Nofify");
  ASSERT_NE(itemDot, nullptr);
  ASSERT_NE(talentDot, nullptr);
  EXPECT_FALSE(Shown(itemDot));
  EXPECT_FALSE(Shown(talentDot));
  sRed_Logic::instance->RedPoint_Item(true);
  sRed_Logic::instance->RedPoint_Talent(true);
  EXPECT_TRUE(Shown(itemDot));
  EXPECT_TRUE(Shown(talentDot));
  // Each dot has its own call, so switching one off is no reason for the other to change.
  sRed_Logic::instance->RedPoint_Item(false);
  EXPECT_FALSE(Shown(itemDot));
}

}  // namespace
