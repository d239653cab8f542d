/*
 * Taps through the talent list and one talent's detail in the booted game, then checks what the
 * player reads against the manager's own state. The fixture logs in and gives talent 4007 its 30
 * spent points; a test then sets spare points, gold, gems and material through the live record and
 * managers. List labels and marks are drawn when the screen is entered or refreshed, so that state
 * mostly goes in before Open, and OpenDetail follows it. Later parts raycast and measure world
 * boxes, to prove that cells can be tapped and that toasts leave the text uncovered.
 */
#include <gtest/gtest.h>

#include "unit/rewards/RewardViewFixture.h"
#include "items/Item_Manager.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/Layout.h"
#include "platform/Image.h"
#include "talents/Talent_Manager.h"
#include "talents/sTalent_Logic.h"
#include "ui/sRed_Logic.h"

namespace {

using namespace rewardview;

// Talent 4007 "Precision": 2 points a level once 30 are spent, 40000 gold x
// level, material 100031 (num 1). The list opens scrolled to its end, where it is shown.
constexpr int kId = 4007;
const std::string kCell = std::string(kTalent) + "/ScrollView_Skill/Content/4007";

class TalentScreenTest : public ::testing::Test {
 protected:
  // Login comes first because Talents() dereferences the root instance. 30 is exactly the
  // threshold: with 29 the upgrade is refused, as the first row of Codes shows.
  void SetUp() override {
    Login(h);
    Talents().UsedTalentPoint = 30;
  }
  static Talent_Manager& Talents() { return *sRoot_InitRoot::instance->talent_manager; }
  static void Give(int units) { sRoot_InitRoot::instance->item_Manager->AddItem(100031, units, nullptr); }
  // A missing logic object or a destroyed dot counts as hidden. ActiveSelf reads the dot's own
  // flag, whatever its parents do.
  static bool RedDot() {
    platform::Node* dot = sRed_Logic::instance ? sRed_Logic::instance->Btn_Talent_red.get() : nullptr;
    return dot && dot->ActiveSelf();
  }
  // Needs the talent screen open already. A failed ASSERT here leaves only this helper, so the
  // calling test runs on.
  void OpenDetail() {
    ASSERT_TRUE(h.Tap(kCell + "/Button_Click"));
    h.Advance(0.5);
    ASSERT_TRUE(h.Visible(kTalentTips));
  }
  std::string Tip(const char* child) { return h.Text(std::string(kTalentTips) + "/Card/" + child); }

  GameHarness h;
};

TEST_F(TalentScreenTest, EveryTalentHasACellWithItsLevel) {
  Open(h, 1);
  for (int id = 4001; id <= 4013; ++id)
    EXPECT_NE(h.Node(std::string(kTalent) + "/ScrollView_Skill/Content/" + std::to_string(id)), nullptr) << id;
  EXPECT_EQ(h.Text(kCell + "/Text_point"), "0/30");
  EXPECT_EQ(sRoot_InitRoot::instance->talent_manager->player_talentList.at(kId)->sprite_icon, "UI/Item/4007");
  // Quality 3 (purple) at alpha 0.7.
  const platform::Color glow = h.Node(kCell + "/Image_Glow")->GetComponent<platform::Image>()->color;
  EXPECT_FLOAT_EQ(glow.r, 0.8f);
  EXPECT_FLOAT_EQ(glow.g, 0.0f);
  EXPECT_FLOAT_EQ(glow.a, 0.7f);
}

TEST_F(TalentScreenTest, EnteringHidesTheRedDotEvenWithMarksShown) {
  // 4 spare points, 40,000 gold and 1 unit cover the first level, so the mark is due on entry.
  Talents().ResidueTalentPoint = 4;
  Record().Gold_L = 40000;
  Give(1);
  Open(h, 1);
  EXPECT_TRUE(h.Visible(kCell + "/Image_CanAdd"));
  EXPECT_FALSE(RedDot());

  // A later refresh (the bag changed) shows the dot; entering again hides it.
  EXPECT_TRUE(sTalent_Logic::instance->Show_AddIconToList());
  EXPECT_TRUE(RedDot());
  Open(h, 2);
  Open(h, 1);
  EXPECT_FALSE(RedDot());
}

TEST_F(TalentScreenTest, TheMarkCanShowWhileTheUpgradeIsRefusedForGold) {
  Talents().ResidueTalentPoint = 4;
  Record().Gold_L = 40000;
  Give(1);
  Open(h, 1);
  OpenDetail();
  ASSERT_TRUE(h.Tap(std::string(kTalentTips) + "/Card/Button_Upgrade"));
  ASSERT_EQ(Talents().player_talentList.at(kId)->nowLevel, 1);

  // Level 2 costs 80000 gold and 2 units; the mark asks 40000 gold and num x 1 + 1 units.
  Record().Gold_L = 40000;
  // The first upgrade used up the single unit, so this makes 2. The mark's rule gives 1 x 1 + 1 =
  // 2 units and 40,000 gold, which is met, while the real price is 40,000 x 2 = 80,000.
  Give(2);
  EXPECT_TRUE(sTalent_Logic::instance->Show_AddIconToList());
  EXPECT_TRUE(h.Visible(kCell + "/Image_CanAdd"));
  EXPECT_EQ(h.Text(kCell + "/Text_point"), "1/30");
  ASSERT_TRUE(h.Tap(std::string(kTalentTips) + "/Card/Button_Upgrade"));
  EXPECT_EQ(Talents().player_talentList.at(kId)->nowLevel, 1);
  EXPECT_EQ(Toasts().back(), "Not enough money!Gold 40,000 / 80,000");
}

TEST_F(TalentScreenTest, TheDetailShowsTheLevelOneBuffAsUnactivatedAndTheNextPrice) {
  Open(h, 1);
  OpenDetail();
  // This is the price of one level in points, while Text_TotalDic below shows the points already
  // spent.
  EXPECT_EQ(Tip("Text_point"), "2");
  EXPECT_EQ(Tip("Text_TotalDic"), "TotalPoints: 30");
  const std::string now = Tip("Text_DicNow");
  // "(Unactivated)" is 13 characters long. The size is asserted first because a shorter text would
  // wrap the unsigned subtraction and make substr throw.
  ASSERT_GE(now.size(), 13u);
  EXPECT_EQ(now.substr(now.size() - 13), "(Unactivated)");
  EXPECT_FALSE(Tip("Text_Name").empty());
  // One child for the material and one for the gold.
  EXPECT_EQ(h.Node(std::string(kTalentTips) + "/Card/AwardList")->ChildCount(), 2);

  ASSERT_TRUE(h.Tap(std::string(kTalentTips) + "/Card/Button_Back"));
  EXPECT_FALSE(h.Visible(kTalentTips));
}

TEST_F(TalentScreenTest, SpendingTheLastPointLeavesTheListLabelsAsTheyWere) {
  Talents().ResidueTalentPoint = 1;
  Record().Gold_L = 100000;
  Give(3);
  Open(h, 1);
  OpenDetail();

  ASSERT_TRUE(h.Tap(std::string(kTalentTips) + "/Card/Button_Upgrade"));

  // A level takes 2 points: 1 - 2 = -1 spare, and 30 + 2 = 32 spent in the detail's total.
  EXPECT_EQ(Talents().ResidueTalentPoint, -1);
  EXPECT_EQ(Toasts().back(), "Upgrade Successfully! ");
  EXPECT_EQ(Tip("Text_TotalDic"), "TotalPoints: 32");
  EXPECT_EQ(Tip("Text_DicNow").find("(Unactivated)"), std::string::npos);
  EXPECT_EQ(h.Text(kCell + "/Text_point"), "0/30");
  EXPECT_FALSE(h.Visible(kCell + "/Image_CanAdd"));

  // About 60,000 gold is left against a price of 80,000, yet the toast speaks of points: they are
  // checked ahead of the gold.
  ASSERT_TRUE(h.Tap(std::string(kTalentTips) + "/Card/Button_Upgrade"));
  EXPECT_EQ(Toasts().back(), "Insufficient talent points!");
}

// One refused upgrade: points spent, points to spare, gold and material units before the tap, then
// the exact toast expected.
struct RefusalToast {
  int used;
  int residue;
  std::int64_t gold;
  int units;
  std::string toast;
};

// Deriving from the screen fixture keeps its login and helpers; the 30 spent points it sets are
// overwritten by each row.
class TalentToastTest : public TalentScreenTest, public ::testing::WithParamInterface<RefusalToast> {};

TEST_P(TalentToastTest, ARefusedUpgradeSaysWhy) {
  const RefusalToast& c = GetParam();
  Talents().UsedTalentPoint = c.used;
  Talents().ResidueTalentPoint = c.residue;
  if (c.units > 0) Give(c.units);
  Open(h, 1);
  OpenDetail();
  // Set last: the idle award adds gold every second.
  Record().Gold_L = c.gold;
  ASSERT_TRUE(h.Tap(std::string(kTalentTips) + "/Card/Button_Upgrade"));
  EXPECT_EQ(Toasts().back(), c.toast);
  EXPECT_EQ(Talents().player_talentList.at(kId)->nowLevel, 0);
}

// Each row falls short in a single requirement, by the smallest step for spent points (29 of 30),
// gold (39,999 of 40,000) and material (0 of 1), so the toast can come from that check alone. The
// material toast has a full-width exclamation mark, and the comparison is exact.
INSTANTIATE_TEST_SUITE_P(Codes, TalentToastTest,
                         ::testing::Values(RefusalToast{29, 5, 100000, 1, "Total talent points required: 30"},
                                           RefusalToast{30, 0, 100000, 1, "Insufficient talent points!"},
                                           // The refusal names what is missing, with have and need.
                                           RefusalToast{30, 5, 39999, 1, "Not enough money!Gold 39,999 / 40,000"},
                                           RefusalToast{30, 5, 100000, 0, "Materials not enough！Ember Shard 0 / 1"}));

// 199 is one gem below the price; 200 pays it exactly and leaves 0.
TEST_F(TalentScreenTest, TheResetButtonNeedsTwoHundredGems) {
  Open(h, 1);
  Record().GemNum = 199;
  ASSERT_TRUE(h.Tap(std::string(kTalent) + "/Button_Reset"));
  EXPECT_EQ(Toasts().back(), "Not enough money!");
  Record().GemNum = 200;
  ASSERT_TRUE(h.Tap(std::string(kTalent) + "/Button_Reset"));
  EXPECT_EQ(Toasts().back(), "Reset Successfully! ");
  EXPECT_EQ(Record().GemNum, 0);
}

}  // namespace

namespace {

// The topmost element at a node's centre lies inside that node: a tap there reaches it.
bool Reachable(GameHarness& h, const std::string& path) {
  platform::Node* n = h.Node(path);
  if (!n || !n->ActiveInHierarchy()) return false;
  // Positions are read right after this, so pending layout has to be applied first.
  platform::Layout::Apply(platform::Engine::Root());
  const platform::Vec3 at = n->WorldPosition();
  // The raycast may hit a child, such as a label on the button, so the walk goes up through the
  // parents. A miss gives null and ends in false.
  for (platform::Node* hit = platform::EventSystem::Current().Raycast({at.x, at.y}); hit; hit = hit->Parent())
    if (hit == n) return true;
  return false;
}

// A new player's first talents are the ones the list shows when it opens.
TEST(TalentScreen, TheListOpensOnItsFirstTalents) {
  // Uses its own harness instead of the fixture, which would set 30 spent points and no longer
  // show a new player's list.
  GameHarness h;
  Login(h);
  Open(h, 1);
  const std::string content = std::string(kTalent) + "/ScrollView_Skill/Content/";
  std::vector<int> reachable;
  for (int id = 4001; id <= 4013; ++id)
    if (Reachable(h, content + std::to_string(id) + "/Button_Click")) reachable.push_back(id);
  // Calling front() on an empty vector is undefined, hence the ASSERT. Ids are tried in rising
  // order, so front() is the lowest one in reach.
  ASSERT_FALSE(reachable.empty());
  EXPECT_EQ(reachable.front(), 4001);
  EXPECT_GE(reachable.size(), 6u) << "the first row of learnable talents is in view";
  ASSERT_TRUE(h.Tap(content + "4001/Button_Click"));
  h.Advance(0.5);
  EXPECT_TRUE(h.Visible(kTalentTips));
}

}  // namespace

namespace {

struct Box {
  float left, right, bottom, top;
};
// Takes the world position as the centre and ignores rotation. A width of 200 at scale 0.5 gives a
// half width of 50; abs keeps left below right when a scale is negative.
Box WorldBox(const platform::Node* n) {
  const platform::Vec3 at = n->WorldPosition();
  const platform::Vec3 s = n->WorldScale();
  const float hw = std::abs(n->Size().x * s.x) / 2.0f, hh = std::abs(n->Size().y * s.y) / 2.0f;
  return {at.x - hw, at.x + hw, at.y - hh, at.y + hh};
}
// Strict comparisons: boxes that merely share an edge, one ending at 10 and the other starting at
// 10, do not overlap.
bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// Five quick refused upgrades make one toast that counts them: it may not
// cover the words the player is reading on the talent's detail.
TEST_F(TalentScreenTest, AStackOfToastsLeavesTheDescriptionReadable) {
  // With no spare points each tap is refused, so the detail stays as it is while the toasts pile
  // up.
  Talents().ResidueTalentPoint = 0;
  Open(h, 1);
  OpenDetail();
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(h.Tap(std::string(kTalentTips) + "/Card/Button_Upgrade"));
  ASSERT_EQ(Toasts().size(), 1u);
  EXPECT_NE(Toasts()[0].find("x5"), std::string::npos) << Toasts()[0];
  platform::Layout::Apply(platform::Engine::Root());
  for (const platform::NodeRef& toast : sRoot_MsgTip::instance->tipslist) {
    for (const char* part : {"Text_Name", "Text_DicNow", "Text_TotalDic", "Caption_Price", "Text_point"}) {
      const platform::Node* words = h.Node(std::string(kTalentTips) + "/Card/" + part);
      ASSERT_NE(words, nullptr) << part;
      // Measures the toast's direct children, the parts that are drawn, and skips the inactive
      // ones because they cover nothing.
      for (const platform::Node* shown : toast->Children()) {
        if (!shown->ActiveSelf()) continue;
        EXPECT_FALSE(Overlap(WorldBox(shown), WorldBox(words))) << part << " under a toast";
      }
    }
  }
}

}  // namespace
