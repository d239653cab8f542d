// The game at the screen shapes phones have: 16:9, 19.5:9 with a notch and a
// home bar, and 21:9. On each, the bars sit at the safe edges, nothing
// overlaps, every panel fits between the bars and every button on screen is
// the topmost thing under its own centre.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/Battle_Manager.h"
#include "battle/Dungeon_Manager.h"
#include "platform/Button.h"
#include "platform/EventSystem.h"
#include "platform/Node.h"
#include "platform/ScrollRect.h"
#include "support/GameHarness.h"

namespace {

using Rect = GameHarness::Rect;

constexpr const char* kStart = "Canvas/UI_Dynamic/Panel_Login/Button_OpenMainPanel";
constexpr const char* kCom = "Canvas/UI_Tips/Panel_Com";
constexpr const char* kTopBar = "Canvas/UI_Tips/Panel_Com/TopBar";
constexpr const char* kTabs = "Canvas/UI_Tips/Panel_Com/ComButtonList";
constexpr const char* kBattle = "Canvas/UI_Battle/Panel_Battle";

struct Shape {
  const char* name;
  float height, safeTop, safeBottom;
};

// 390 x 844 phones report about 47 px of notch and 34 px of home bar: in
// canvas units (1080 / 390) that is 130 and 94.
const Shape kShapes[] = {
    {"9x16", 1920.0f, 0.0f, 0.0f},
    {"9x19_5", 2340.0f, 130.0f, 94.0f},
    {"9x21", 2520.0f, 0.0f, 0.0f},
};

std::string Tab(int i) { return std::string(kTabs) + "/Button" + std::to_string(i); }

class ScreenShape : public ::testing::TestWithParam<Shape> {
 protected:
  void SetUp() override {
    h.SetScreen(GetParam().height, GetParam().safeTop, GetParam().safeBottom);
    ASSERT_TRUE(h.Boot());
  }

  Rect Screen() const {
    const float half = GetParam().height / 2.0f;
    return {-540.0f, -half, 540.0f, half};
  }
  // Between the top bar and the tabs.
  Rect Band() {
    const Rect bar = h.WorldRect(kTopBar), tabs = h.WorldRect(kTabs);
    return {-540.0f, tabs.top, 540.0f, bar.bottom};
  }

  static std::string Describe(const Rect& r) {
    return "[" + std::to_string(r.left) + ", " + std::to_string(r.bottom) + " .. " + std::to_string(r.right) + ", " +
           std::to_string(r.top) + "]";
  }

  void ExpectInside(const Rect& outer, const std::string& path) {
    const Rect r = h.WorldRect(path);
    EXPECT_TRUE(outer.Contains(r)) << path << " " << Describe(r) << " outside " << Describe(outer);
  }

  // No two of the panel's own active children overlap; each is inside `area`.
  void ExpectLaidOut(const std::string& panel, const Rect& area, const std::vector<std::string>& skip = {}) {
    platform::Node* root = h.Node(panel);
    ASSERT_NE(root, nullptr) << panel;
    std::vector<std::pair<std::string, Rect>> parts;
    for (platform::Node* child : root->Children()) {
      if (!child->ActiveInHierarchy()) continue;
      if (std::find(skip.begin(), skip.end(), child->Name()) != skip.end()) continue;
      const std::string path = panel + "/" + child->Name();
      ExpectInside(area, path);
      parts.emplace_back(path, h.WorldRect(path));
    }
    for (std::size_t i = 0; i < parts.size(); ++i)
      for (std::size_t j = i + 1; j < parts.size(); ++j)
        EXPECT_FALSE(parts[i].second.Overlaps(parts[j].second))
            << parts[i].first << " " << Describe(parts[i].second) << " overlaps " << parts[j].first << " "
            << Describe(parts[j].second);
  }

  // Every interactable button under `path` whose centre shows (inside its
  // scroll window, if any) is on screen and the topmost hit at its centre.
  int ExpectReachable(const std::string& path) {
    platform::Node* root = h.Node(path);
    EXPECT_NE(root, nullptr) << path;
    if (!root) return 0;
    int checked = 0;
    std::vector<platform::Node*> stack{root};
    while (!stack.empty()) {
      platform::Node* n = stack.back();
      stack.pop_back();
      if (!n->ActiveInHierarchy()) continue;
      for (platform::Node* c : n->Children()) stack.push_back(c);
      auto* button = n->GetComponent<platform::Button>();
      if (!button || !button->interactable) continue;
      const platform::Vec3 c = n->WorldPosition();
      if (auto* scroll = n->Parent() ? n->GetComponentInParent<platform::ScrollRect>() : nullptr) {
        const std::string window = scroll->node()->Path();
        const Rect w = h.WorldRect(window);
        if (c.x < w.left || c.x > w.right || c.y < w.bottom || c.y > w.top) continue;
      }
      const Rect s = Screen();
      EXPECT_TRUE(c.x > s.left && c.x < s.right && c.y > s.bottom && c.y < s.top) << n->Path() << " off screen";
      platform::Node* hit = h.HitAtCentre(n->Path());
      EXPECT_TRUE(hit && platform::EventSystem::ButtonFor(hit) == button)
          << n->Path() << " is covered by " << (hit ? hit->Path() : std::string("nothing"));
      ++checked;
    }
    return checked;
  }

  void Open(int tab) {
    ASSERT_TRUE(h.Tap(Tab(tab)));
    h.Advance(1.0);  // the panel's show animation ends
  }

  GameHarness h;
};

TEST_P(ScreenShape, LoginFitsTheScreen) {
  h.Advance(1.0);  // its show animation ends
  const Rect safe{-540.0f, Screen().bottom + GetParam().safeBottom, 540.0f, Screen().top - GetParam().safeTop};
  for (const char* part : {"Text_Title", "Button_OpenMainPanel", "verText", "Card_Centre"})
    ExpectInside(safe, std::string("Canvas/UI_Dynamic/Panel_Login/") + part);
  EXPECT_EQ(h.WorldRect("Canvas/UI_Dynamic/Panel_Login").Height(), GetParam().height);
  EXPECT_EQ(ExpectReachable("Canvas/UI_Dynamic/Panel_Login"), 1);
}

TEST_P(ScreenShape, BarsSitAtTheSafeEdgesAndTheBoardAndHeroShareTheRest) {
  ASSERT_TRUE(h.Tap(kStart));
  h.Advance(2.0);  // the first rows are dealt and have slid in
  const Rect screen = Screen();
  const Rect bar = h.WorldRect(kTopBar), tabs = h.WorldRect(kTabs);
  EXPECT_FLOAT_EQ(bar.top, screen.top - GetParam().safeTop);
  EXPECT_FLOAT_EQ(tabs.bottom, screen.bottom + GetParam().safeBottom);
  EXPECT_FLOAT_EQ(h.WorldRect("Canvas").Height(), GetParam().height);

  const Rect band = Band();
  // The hero's card sits on its marker; the first-fight hint lies over the board on purpose.
  ExpectLaidOut(kBattle, band, {"CharacterPos", "Hint_FirstFight"});
  // The nine cards of the board: inside its window, apart from each other.
  platform::Node* board = h.Node(std::string(kBattle) + "/BattleMask/MonsterList");
  ASSERT_NE(board, nullptr);
  std::vector<Rect> cards;
  for (platform::Node* n : board->Children()) {
    if (!n->ActiveInHierarchy() || n->Tag() == "BattleMonsterPos") continue;
    const Rect r = h.WorldRect(n->Path());
    if (r.top < h.WorldRect(std::string(kBattle) + "/BattleMask").bottom) continue;  // a row still below the board
    ExpectInside(h.WorldRect(std::string(kBattle) + "/BattleMask"), n->Path());
    for (const Rect& other : cards) EXPECT_FALSE(r.Overlaps(other)) << n->Path();
    cards.push_back(r);
  }
  EXPECT_EQ(cards.size(), 9u);
  EXPECT_GE(ExpectReachable(kBattle), 9);
  EXPECT_EQ(ExpectReachable(kTabs), 5);
}

TEST_P(ScreenShape, EveryMainPanelFitsBetweenTheBars) {
  ASSERT_TRUE(h.Tap(kStart));
  h.Advance(1.0);
  const struct {
    int tab;
    const char* panel;
  } panels[] = {{0, "Canvas/UI_Dynamic/Panel_Castle"},
                {1, "Canvas/UI_Dynamic/Panel_Talent"},
                {3, "Canvas/UI_Dynamic/Panel_Item"},
                {4, "Canvas/UI_Dynamic/Panel_Recharge"}};
  for (const auto& p : panels) {
    SCOPED_TRACE(p.panel);
    Open(p.tab);
    ASSERT_TRUE(h.Visible(p.panel));
    ExpectLaidOut(p.panel, Band());
    EXPECT_GE(ExpectReachable(p.panel), 1);
    // The five tabs and the three counters.
    EXPECT_EQ(ExpectReachable(kCom), 8);
  }
}

TEST_P(ScreenShape, DialogsCentreBetweenTheBars) {
  ASSERT_TRUE(h.Tap(kStart));
  h.Advance(1.0);
  const auto expectDialog = [&](const std::string& panel) {
    SCOPED_TRACE(panel);
    h.Advance(1.0);
    ASSERT_TRUE(h.Visible(panel));
    const Rect band = Band(), card = h.WorldRect(panel + "/Card");
    ExpectInside(band, panel + "/Card");
    EXPECT_NEAR((card.top + card.bottom) / 2.0f, (band.top + band.bottom) / 2.0f, 1.0f);
    EXPECT_GE(ExpectReachable(panel + "/Card"), 1);
    ASSERT_TRUE(h.Tap(panel + "/Card/Button_Back"));
    h.Advance(1.0);
    EXPECT_FALSE(h.Visible(panel));
  };
  Open(0);
  ASSERT_TRUE(h.Tap("Canvas/UI_Dynamic/Panel_Castle/Button_OPenShop"));
  expectDialog(h.Node("Canvas/UI_Dynamic/Panel_Castle/Panel_Shop") ? "Canvas/UI_Dynamic/Panel_Castle/Panel_Shop"
                                                                     : "Canvas/UI_Tips/Panel_Shop");
  Open(3);
  ASSERT_TRUE(h.Tap("Canvas/UI_Dynamic/Panel_Item/Button_TotalAtt"));
  expectDialog("Canvas/UI_Tips/Panel_AttTips");
  ASSERT_NE(Battle_Manager::dungeon_manager, nullptr);
  Battle_Manager::dungeon_manager->Failed_Dungeon();
  expectDialog("Canvas/UI_Tips/Panel_Tips");
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenShape, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& p) { return std::string(p.param.name); });

}  // namespace
