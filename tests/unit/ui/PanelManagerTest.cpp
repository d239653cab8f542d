/*
 * Exercises the panel manager and the base behaviour of its panels with small templates and panels
 * that count their calls. A panel is created by name, put on a layer, and then shown or hidden
 * through the call for its kind: main, tip or second level. Showing and hiding start tweens, so
 * the tests step the clock to tell what happens at once from what waits for the end of an
 * animation. The later tests cover node lookup, button listeners, pausing and the game data event
 * on the same Panel_A tree.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/UI_StringData.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/InputBlocker.h"
#include "platform/Tween.h"
#include "UiFixture.h"

namespace {

class PanelManager : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Each branch serves a lookup case: a button that can be tapped, a node under an inactive
    // parent that must not be found, and two cells with the same name that only their tag can
    // collect.
    PlainPanel("Panel_A", R"([{"name":"Button_Go","size":[300,120],"components":[{"type":"Image"},{"type":"Button"}]},
                              {"name":"Hidden","active":false,"children":[{"name":"Deep"}]},
                              {"name":"Row","children":[{"name":"Cell","tag":"ItemCell"},{"name":"Cell","tag":"ItemCell"}]}])");
    PlainPanel("Panel_B");
  }

  // The manager receives the shared pointer and the test keeps a plain one, which is good only
  // while the panel stays registered.
  CountingPanel* Make(const std::string& name, bool canHide = true, int type = 0) {
    auto panel = std::make_shared<CountingPanel>();
    CountingPanel* raw = panel.get();
    ui->Create(panel, "Prefabs/UI/" + name, canHide, type);
    return raw;
  }
};

TEST_F(PanelManager, CreateNamesRegistersAndPicksTheLayer) {
  struct Case {
    const char* name;
    int type;
    const char* layer;
  };
  // The two special names win over the type: Panel_Battle goes to its own layer despite type 1,
  // and Panel_Com to the tips layer despite type 0. For the others, type 1 means UI_Tips and type
  // 0 UI_Dynamic.
  for (const Case& c : {Case{"Panel_Battle", 1, "UI_Battle"}, Case{"Panel_Com", 0, "UI_Tips"},
                        Case{"Panel_Shop", 1, "UI_Tips"}, Case{"Panel_Item", 0, "UI_Dynamic"}}) {
    PlainPanel(c.name);
    CountingPanel* panel = Make(c.name, true, c.type);
    ASSERT_EQ(ui->Get_Panel(c.name), panel) << c.name;
    EXPECT_EQ(panel->name, c.name);
    EXPECT_EQ(panel->View()->Name(), c.name);
    EXPECT_EQ(panel->View()->Parent()->Name(), c.layer) << c.name;
    EXPECT_EQ(panel->Types, c.type);
    EXPECT_EQ(panel->ui_panellist, &ui->ui_panellist);
    EXPECT_EQ(panel->created, 1);
    // go_Panel follows the latest creation, so it changes with each case.
    EXPECT_EQ(ui->go_Panel, panel->mViewNode);
  }
}

TEST_F(PanelManager, CreatingAnExistingNameChangesNothing) {
  CountingPanel* first = Make("Panel_A");
  // The name is taken, so this object is not registered. Its pointer is only compared below, never
  // followed, because nothing here keeps the object alive.
  CountingPanel* second = Make("Panel_A");
  EXPECT_EQ(ui->Get_Panel("Panel_A"), first);
  EXPECT_NE(second, first);
  EXPECT_EQ(Find("Canvas/UI_Dynamic")->ChildCount(), 1);
}

TEST_F(PanelManager, MissingCanvasAndMissingTemplateAreLogged) {
  // The canvas is found by name, so renaming it is enough to make the new manager's constructor
  // fail its lookup.
  Find("Canvas")->SetName("Elsewhere");
  UI_Manager lonely;
  EXPECT_TRUE(log_.Contains(platform::LogLevel::Error, "Canvas can find！"));
  ui->Create(std::make_shared<CountingPanel>(), "Prefabs/UI/Panel_Nowhere", true, 0);
  EXPECT_EQ(ui->Get_Panel("Panel_Nowhere"), nullptr);
  EXPECT_TRUE(log_.ContainsSubstring(platform::LogLevel::Error, "Panel_Nowhere"));
}

TEST_F(PanelManager, ShowUiSwitchesMainPanelsAndHideAllSparesTheUnhidable) {
  CountingPanel* a = Make("Panel_A");
  CountingPanel* b = Make("Panel_B");
  PlainPanel("Panel_Bar");
  // Passing false for canHide is what lets this panel survive HideAll.
  CountingPanel* bar = Make("Panel_Bar", false, 1);
  ui->HideAll();
  EXPECT_FALSE(Shown(a->View()));
  EXPECT_FALSE(Shown(b->View()));
  EXPECT_TRUE(Shown(bar->View()));

  ui->ShowUI("Panel_A");
  EXPECT_TRUE(Shown(a->View()));
  EXPECT_EQ(ui->NowOpenIPanel.get(), a);
  // Opening one main panel exits the one before it, so at most one is current.
  ui->ShowUI("Panel_B");
  EXPECT_FALSE(Shown(a->View()));
  EXPECT_EQ(a->exited, 1);
  EXPECT_TRUE(Shown(b->View()));
  EXPECT_EQ(ui->NowOpenIPanel.get(), b);
}

TEST_F(PanelManager, ShowScaleOvershootsThenSettlesAndHideScaleEndsHidden) {
  CountingPanel* a = Make("Panel_A");
  platform::Node* view = a->View();
  ui->ShowUI("Panel_A");
  EXPECT_FLOAT_EQ(view->LocalScale().x, 0.8f);
  float peak = 0.0f;
  // Twelve frames of 1/60 s make 0.2 s. The scale is sampled at each of them because the overshoot
  // is brief and a single look could miss it.
  for (int i = 0; i < 12; ++i) {
    Advance(1.0 / 60.0);
    peak = std::max(peak, view->LocalScale().x);
  }
  EXPECT_GT(peak, 1.0f);  // out-back overshoots a little
  EXPECT_LT(peak, 1.2f);
  Advance(0.1);
  EXPECT_FLOAT_EQ(view->LocalScale().x, 1.0f);

  a->OnExit();
  EXPECT_FALSE(view->ActiveSelf());  // at once, the tween runs on the hidden view
  Advance(0.25);
  EXPECT_FLOAT_EQ(view->LocalScale().x, 0.0f);
  // The hide left the scale at 0, so showing has to set its own starting value and not continue
  // from there.
  ui->ShowUI("Panel_A");  // the next entry starts again from 0.8
  EXPECT_FLOAT_EQ(view->LocalScale().x, 0.8f);
}

TEST_F(PanelManager, SidePullAndUnknownKinds) {
  CountingPanel* a = Make("Panel_A");
  platform::Node* view = a->View();
  ui->UIAnimation(UI_StringData::UIAni_ShowSidePull, view, a);
  // The view is put a full 1080 units to the left at once, and slides to 0 within 0.25 s.
  EXPECT_FLOAT_EQ(view->LocalPosition().x, -1080.0f);
  Advance(0.1);
  EXPECT_GT(view->LocalPosition().x, -1080.0f);
  EXPECT_LT(view->LocalPosition().x, 0.0f);
  Advance(0.15);
  EXPECT_FLOAT_EQ(view->LocalPosition().x, 0.0f);

  // An odd scale is set first, so that an unknown kind which still started a scale tween would be
  // noticed.
  view->SetLocalScale({0.5f, 0.5f, 0.5f});
  ui->UIAnimation(7, view, a);
  Advance(0.3);
  EXPECT_FLOAT_EQ(view->LocalScale().x, 0.5f);
  EXPECT_TRUE(view->ActiveSelf());
}

TEST_F(PanelManager, ExitDestroyPanelsAreRebuiltOnEveryShowing) {
  CountingPanel* a = Make("Panel_A", true, 1);
  a->IsOnExitDestroy = true;
  // The reference turns false once its node is destroyed, which lets the test watch the view
  // without keeping a pointer to freed memory.
  const platform::NodeRef firstView = a->mViewNode;
  ui->HideTips("Panel_A");
  EXPECT_TRUE(firstView);  // gone only when the hide animation ends
  Advance(0.25);
  EXPECT_FALSE(firstView);
  EXPECT_EQ(ui->Get_Panel("Panel_A"), nullptr);

  // The item detail panel: Show_ItemTips builds it when absent.
  PlainPanel("Panel_ItemTips");
  ui->Show_ItemTips("Panel_ItemTips", nullptr, UI_StringData::type_ItemCellTips, nullptr);
  IPanel* tips = ui->Get_Panel("Panel_ItemTips");
  ASSERT_NE(tips, nullptr);
  const platform::NodeRef view1 = tips->mViewNode;
  EXPECT_TRUE(Shown(view1.get()));
  EXPECT_EQ(ui->NowOpenITips.get(), tips);
  ui->HideTips("Panel_ItemTips");
  // The current tip is cleared as soon as the hide starts, while its view lives on until the
  // animation ends 0.25 s later.
  EXPECT_EQ(ui->NowOpenITips, nullptr);
  Advance(0.25);
  ui->Show_ItemTips("Panel_ItemTips", nullptr, UI_StringData::type_ItemCellTips, nullptr);
  IPanel* again = ui->Get_Panel("Panel_ItemTips");
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(view1);  // a fresh view, the old one is gone
  EXPECT_TRUE(Shown(again->View()));
}

TEST_F(PanelManager, AHideThatIsOvertakenByAShowDoesNotHideOrDestroy) {
  CountingPanel* a = Make("Panel_A", true, 1);
  a->IsOnExitDestroy = true;
  ui->HideTips("Panel_A");
  // The hide is not yet over here. Showing the panel now must cancel its ending, or the panel
  // would be destroyed during the 0.3 s that follow.
  Advance(0.1);
  ui->Show_AttTips("Panel_A");
  Advance(0.3);
  ASSERT_EQ(ui->Get_Panel("Panel_A"), a);
  EXPECT_TRUE(Shown(a->View()));
  EXPECT_FLOAT_EQ(a->View()->LocalScale().x, 1.0f);
}

TEST_F(PanelManager, SecondLevelPanelsMoveUnderTheirParentAndHideWithoutExit) {
  CountingPanel* a = Make("Panel_A");
  CountingPanel* b = Make("Panel_B", true, 1);
  ui->Show_UILv2("Panel_B", a->View());
  EXPECT_EQ(b->View()->Parent(), a->View());
  EXPECT_EQ(ui->NoWOpenUILv2.get(), b);
  EXPECT_EQ(b->entered, 1);
  a->View()->SetActive(false);
  // Shown takes the parents into account, so the panel counts as hidden although its own flag is
  // still on.
  EXPECT_FALSE(Shown(b->View()));  // hides with its parent
  a->View()->SetActive(true);
  ui->HideUILv2("Panel_B");
  EXPECT_FALSE(b->View()->ActiveSelf());
  // A second-level panel is only switched off: code placed in OnExit does not run on this path.
  EXPECT_EQ(b->exited, 0);
  EXPECT_EQ(ui->NoWOpenUILv2, nullptr);
}

TEST_F(PanelManager, DestroyUiAndUnknownNames) {
  CountingPanel* a = Make("Panel_A");
  const platform::NodeRef view = a->mViewNode;
  // Unlike a hide with IsOnExitDestroy set, this removes the view and the name at once, with no
  // animation to wait for.
  ui->DestroyUI(a);
  EXPECT_FALSE(view);
  EXPECT_EQ(ui->Get_Panel("Panel_A"), nullptr);
  ui->ShowUI("Panel_A");  // a programming error: logged, nothing else
  EXPECT_EQ(ui->NowOpenIPanel, nullptr);
  EXPECT_TRUE(log_.Contains(platform::LogLevel::Error, "UI_Manager: no panel named Panel_A"));
}

TEST_F(PanelManager, PauseBlocksPointerInputOnTheView) {
  CountingPanel* a = Make("Panel_A");
  platform::Node* go = a->uitool->FindChildNode("Button_Go");
  int clicks = 0;
  go->GetComponent<platform::Button>()->AddListener([&] { ++clicks; });
  a->OnPause();
  Tap(go);
  EXPECT_EQ(clicks, 0);
  a->OnResume();
  Tap(go);
  EXPECT_EQ(clicks, 1);
  // Resuming switches the blocker off but leaves the component on the view.
  EXPECT_EQ(a->View()->GetComponent<platform::InputBlocker>()->blocking, false);
}

TEST_F(PanelManager, ToolLookupsWarnExactlyAndSkipHiddenNodes) {
  CountingPanel* a = Make("Panel_A");
  UI_Tool& tool = *a->uitool;
  EXPECT_EQ(tool.FindChildNode("Panel_A"), a->View());  // the view itself counts
  EXPECT_EQ(tool.FindChildNode("Deep"), nullptr);       // under a hidden node
  EXPECT_TRUE(log_.Contains(platform::LogLevel::Warning, "Panel_A里找不到名为Deep的子对象"));
  // The second argument limits the search to that node's subtree, and the button lies beside Row.
  // The warning still names the panel and not the node where the search began.
  EXPECT_EQ(tool.FindChildNode("Button_Go", tool.FindChildNode("Row")), nullptr);
  EXPECT_TRUE(log_.Contains(platform::LogLevel::Warning, "Panel_A里找不到名为Button_Go的子对象"));

  const auto cells = tool.FindChildNodesForTag("ItemCell", 2);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_NE(cells[0], nullptr);
  EXPECT_NE(cells[1], nullptr);
  EXPECT_NE(cells[0], cells[1]);
  // The result has as many slots as were asked for. With two cells and three slots the last one is
  // null, so callers must check each entry.
  EXPECT_EQ(tool.FindChildNodesForTag("ItemCell", 3)[2], nullptr);

  auto* blocker = tool.GetOrAddComponent<platform::InputBlocker>();
  // A second request returns the existing component, so a node does not collect duplicates.
  EXPECT_EQ(tool.GetOrAddComponent<platform::InputBlocker>(), blocker);
  // An unknown child name gives null, and nothing is added anywhere.
  EXPECT_EQ(tool.GetOrAddComponentsInChildren<platform::InputBlocker>("Nope"), nullptr);
  EXPECT_NE(tool.GetOrAddComponentsInChildren<platform::InputBlocker>("Row"), nullptr);
}

TEST_F(PanelManager, ButtonMapPlaysClickedOnceAndIgnoresLaterButtons) {
  CountingPanel* a = Make("Panel_A");
  UI_ButtonList& map = a->Buttons();
  EXPECT_EQ(map.size(), 1u);
  EXPECT_EQ(&a->Buttons(), &map);  // built once
  Tap(a->uitool->FindChildNode("Button_Go"));
  EXPECT_EQ(sounds.Sounds(), std::vector<std::string>{"Clicked"});

  // This button is added after the map was built. It gets its own size and a place 500 below the
  // centre, so that the tap lands on it.
  platform::Node* late = platform::Node::Create("Button_Late", a->View());
  late->SetSize({200.0f, 200.0f});
  late->SetLocalPosition({0.0f, -500.0f, 0.0f});
  late->AddComponent<platform::Image>();
  int clicks = 0;
  late->AddComponent<platform::Button>()->AddListener([&] { ++clicks; });
  // Asking again does not rebuild the map. The late button therefore has no click sound and cannot
  // be found by name, while its own listener works as usual.
  a->Buttons();
  Tap(late);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(sounds.Sounds().size(), 1u);
  EXPECT_EQ(a->Get_Button("Button_Late"), nullptr);
}

TEST_F(PanelManager, BindButtonReplacesItsOwnListenerOnly) {
  CountingPanel* a = Make("Panel_A");
  int calls = 0;
  // Binding three times must leave one listener, so a panel may bind again on every entry. The
  // click sound is a separate listener and survives the replacement.
  for (int i = 0; i < 3; ++i) a->Bind_Button("Button_Go", [&] { ++calls; });
  Tap(a->uitool->FindChildNode("Button_Go"));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(sounds.Sounds().size(), 1u);
  // Binding an unknown name reports false.
  EXPECT_FALSE(a->Bind_Button("Button_None", [] {}));
}

TEST_F(PanelManager, GameDataChangeReachesSubscribersOnly) {
  EXPECT_FALSE(ui->HasGameDataChangeSubscribers());
  ui->RaiseGameDataChange(1);  // nobody listens: nothing happens
  std::vector<int> seen;
  const int token = ui->dGameDataChange.Subscribe([&](int code) { seen.push_back(code); });
  EXPECT_EQ(IGameDataChange::instance, ui.get());
  IGameDataChange::instance->RaiseGameDataChange(2);
  // The token returned by Subscribe identifies the listener to remove. Code 4 is raised after
  // this, so only code 2 has been recorded.
  ui->dGameDataChange.Unsubscribe(token);
  ui->RaiseGameDataChange(4);
  EXPECT_EQ(seen, std::vector<int>{2});
}

}  // namespace
