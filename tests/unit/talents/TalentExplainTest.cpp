// What the talent screens tell the player before a tap fails: each cost with
// have and need, where a cost comes from, what keeps a locked talent shut, and
// the next level beside the current one. The shipped content, booted headless.
#include <gtest/gtest.h>

#include "unit/rewards/RewardViewFixture.h"
#include "items/Item_Manager.h"
#include "items/Item_Source.h"
#include "platform/SceneDriver.h"
#include "talents/Talent_Manager.h"
#include "talents/Talent_Price.h"
#include "talents/sTalent_Logic.h"

namespace {

using namespace rewardview;

// Talent 4007 "Precision": opens at 30 spent points (around level 11), 40,000
// gold x level, material 100031 "Ember Shard".
constexpr int kId = 4007;
const std::string kCard = std::string(kTalentTips) + "/Card/";

class TalentExplainTest : public ::testing::Test {
 protected:
  void SetUp() override { Login(h); }
  static Talent_Manager& Talents() { return *sRoot_InitRoot::instance->talent_manager; }
  static Talent_Data& Precision() { return *Talents().player_talentList.at(kId); }
  static void Give(int units) { sRoot_InitRoot::instance->item_Manager->AddItem(100031, units, nullptr); }
  void OpenDetail(int id = kId) {
    Open(h, 1);
    ASSERT_TRUE(h.Tap(std::string(kTalent) + "/ScrollView_Skill/Content/" + std::to_string(id) + "/Button_Click"));
    h.Advance(0.5);
    ASSERT_TRUE(h.Visible(kTalentTips));
  }
  std::string Tip(const std::string& child) { return h.Text(kCard + child); }

  GameHarness h;
};

TEST_F(TalentExplainTest, EachCostIsItsNameWithHaveAgainstNeed) {
  struct Case {
    int level;
    int units;
    std::int64_t gold;
    std::string material, money;
    bool materialShort, goldShort;
  };
  const Case cases[] = {
      {0, 3, 50000, "3 / 1", "50,000 / 40,000", false, false},
      {2, 2, 119999, "2 / 3", "119,999 / 120,000", true, true},
      // A hoard too wide for the line is shortened.
      {0, 0, 4000000000LL, "0 / 1", "4B / 40,000", true, false},
  };
  Talents().UsedTalentPoint = 30;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Precision().nowLevel = c.level;
    for (auto& [serial, item] : *sRoot_InitRoot::instance->item_Manager->Player_itemList)
      if (serial != 0 && item->item_basedata->id == 100031) item->overNum = 0;
    if (c.units > 0) Give(c.units);
    Record().Gold_L = c.gold;
    const auto costs = Talent_Price::Next_Costs(Precision());
    ASSERT_EQ(costs.size(), 2u);
    EXPECT_EQ(costs[0].name, "Ember Shard");
    EXPECT_EQ(Talent_Price::Have_Need(costs[0]), c.material);
    EXPECT_EQ(costs[0].Short(), c.materialShort);
    EXPECT_EQ(costs[1].name, "Gold");
    EXPECT_EQ(Talent_Price::Have_Need(costs[1]), c.money);
    EXPECT_EQ(costs[1].Short(), c.goldShort);
  }
  // At the top level there is no next price.
  Precision().nowLevel = Precision().talent_basedata->maxlevel;
  EXPECT_TRUE(Talent_Price::Next_Costs(Precision()).empty());
  EXPECT_EQ(Talent_Price::Next_Description(Precision()), "");
}

TEST_F(TalentExplainTest, TheDetailShowsTheCostsAndTheNextLevelAndMarksAShortCost) {
  Talents().UsedTalentPoint = 30;
  Give(3);
  Record().Gold_L = 10000;
  OpenDetail();
  EXPECT_EQ(Tip("Cost0/Text_CostName"), "Ember Shard");
  EXPECT_EQ(Tip("Cost0/Text_CostHave"), "3 / 1");
  EXPECT_EQ(Tip("Cost1/Text_CostName"), "Gold");
  const std::string gold = Tip("Cost1/Text_CostHave");
  EXPECT_NE(gold.find(" / 40,000"), std::string::npos) << gold;
  // The short one is drawn in red.
  const auto* label = h.Node(kCard + "Cost1/Text_CostHave")->GetComponent<platform::Label>();
  EXPECT_NE(label->text.find("<color=#D8473CFF>"), std::string::npos) << label->text;
  EXPECT_EQ(h.Node(kCard + "Cost0/Text_CostHave")->GetComponent<platform::Label>()->text, "3 / 1");
  // The panel shows the level the hint promises, beside the current one.
  const std::string next = Tip("Text_DicNext");
  EXPECT_EQ(next.rfind("Level 1: ", 0), 0u) << next;
  EXPECT_FALSE(h.Visible(kCard + "Text_Lock"));
}

TEST_F(TalentExplainTest, ALockedTalentLooksLockedAndSaysWhatOpensIt) {
  Talents().UsedTalentPoint = 12;
  OpenDetail();
  ASSERT_TRUE(h.Visible(kCard + "Text_Lock"));
  EXPECT_EQ(Tip("Text_Lock"),
            "Locked: spend 30 talent points on other talents first (12 spent), around hero level 11.");
  const std::string cell = std::string(kTalent) + "/ScrollView_Skill/Content/4007/";
  EXPECT_TRUE(h.Visible(cell + "Image_Lock"));
  EXPECT_EQ(h.Text(cell + "Image_Lock/Text_Lock"), "LOCKED\n30 pts");
  // An open talent beside it is not marked.
  EXPECT_FALSE(h.Visible(std::string(kTalent) + "/ScrollView_Skill/Content/4001/Image_Lock"));
  // The button looks disabled; a tap still says why, in the rules' words.
  ASSERT_TRUE(h.Tap(kCard + "Button_Upgrade"));
  EXPECT_EQ(Toasts().back(), "Total talent points required: 30");

  // With the points spent it opens: the mark and the reason go.
  Talents().UsedTalentPoint = 30;
  ASSERT_TRUE(h.Tap(kCard + "Button_Back"));
  sTalent_Logic::instance->Show_AddIconToList();
  EXPECT_FALSE(h.Visible(cell + "Image_Lock"));
  EXPECT_EQ(Talent_Price::Lock_Reason(Precision()), "");
}

TEST_F(TalentExplainTest, ATappedCostSaysWhereItComesFrom) {
  Talents().UsedTalentPoint = 30;
  OpenDetail();
  const std::string list = kCard + "AwardList";
  platform::Node* material = h.Node(list)->Child(0);
  ASSERT_NE(material, nullptr);
  ASSERT_TRUE(h.Tap(list + "/" + material->Name()));
  h.Advance(0.5);
  ASSERT_TRUE(h.Visible("Canvas/UI_Tips/Panel_Tips"));
  // In front of the detail that asked for it.
  EXPECT_TRUE(platform::SceneDriver::Reachable(h.Node("Canvas/UI_Tips/Panel_Tips/Card/Button_Back")));
  EXPECT_EQ(h.Text("Canvas/UI_Tips/Panel_Tips/Card/Text_title"), "Ember Shard");
  const std::string body = h.Text("Canvas/UI_Tips/Panel_Tips/Card/Text_content");
  EXPECT_NE(body.find(Item_Source::Sentence(100031)), std::string::npos) << body;
  EXPECT_NE(body.find("You have 0; the next level needs 1."), std::string::npos) << body;
}

}  // namespace
