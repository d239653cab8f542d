/*
 * Feeds pointer presses, moves and releases through engine frames and checks what the event system
 * makes of them: which nodes lie under a point, when a button clicks, and how a drag moves
 * scrolled content. A test sets the shared PointerInput first and then runs a frame, in which the
 * event system acts on it. Press and release therefore fall in separate frames, and a test can
 * change a button between the two. Positions are measured from the centre with y pointing up, so a
 * 400 by 400 box at the origin spans -200 to 200 on both axes.
 */
#include "platform/EventSystem.h"

#include <gtest/gtest.h>

#include "PlatformFixture.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/InputBlocker.h"
#include "platform/Label.h"
#include "platform/PointerInput.h"
#include "platform/ScrollRect.h"

namespace {

using platform::Button;
using platform::Engine;
using platform::EventSystem;
using platform::Image;
using platform::Node;
using platform::PointerInput;
using platform::Vec2;

// The Image is what gives the node something for a raycast to hit; a plain node such as Window
// below never shows up in the results.
Node* Box(const char* name, Node* parent, Vec2 size, Vec2 at = {}) {
  Node* n = Node::Create(name, parent);
  n->SetSize(size);
  n->SetLocalPosition({at.x, at.y, 0});
  n->AddComponent<Image>();
  return n;
}

class EventSystemTest : public PlatformTest {
 protected:
  // The base constructor resets the engine before member initialisers run, so this node is created
  // in the fresh engine.
  Node* canvas = Node::Create("Canvas");
  // Runs the frame at once with zero elapsed time, so the press is already handled when this
  // returns and the next call starts a new frame.
  void PressAt(Vec2 p) {
    PointerInput::Current().Press(p);
    Engine::Frame(0.0);
  }
  void ReleaseAt(Vec2 p) {
    PointerInput::Current().Release(p);
    Engine::Frame(0.0);
  }
  void MoveTo(Vec2 p) {
    PointerInput::Current().Move(p);
    Engine::Frame(0.0);
  }
};

TEST_F(EventSystemTest, RaycastIsTopmostFirstAndSkipsHiddenNonTargetBlockedAndClippedNodes) {
  canvas->SetSize({1080, 1920});
  Node* back = Box("Back", canvas, {400, 400});
  Box("Front", back, {200, 200});
  Node* hidden = Box("Hidden", canvas, {400, 400});
  hidden->SetActive(false);
  Node* label = Node::Create("Label", canvas);
  label->AddComponent<platform::Label>()->text = "not a target";
  Node* noTarget = Box("NoTarget", canvas, {400, 400});
  noTarget->GetComponent<Image>()->raycastTarget = false;
  // Created after Back, so it and its child would come first in the results if the blocker did not
  // take both out.
  Node* blocked = Box("Blocked", canvas, {400, 400});
  Box("UnderBlocked", blocked, {400, 400});
  blocked->AddComponent<platform::InputBlocker>();
  Node* window = Node::Create("Window", canvas);
  window->SetSize({100, 100});
  window->SetLocalPosition({300, 0, 0});
  window->SetClipsChildren(true);
  Box("Inside", window, {100, 100});
  Box("Outside", window, {100, 100}, {-200, 0});  // pokes out over the origin

  auto names = [](const std::vector<Node*>& hits) {
    std::vector<std::string> out;
    for (Node* n : hits) out.push_back(n->Name());
    return out;
  };
  EXPECT_EQ(names(EventSystem::Current().RaycastAll({50, 50})), (std::vector<std::string>{"Front", "Back"}));
  // 150 is outside Front, which ends at 100, but still within Back, which ends at 200.
  EXPECT_EQ(names(EventSystem::Current().RaycastAll({150, 150})), std::vector<std::string>{"Back"});
  EXPECT_EQ(names(EventSystem::Current().RaycastAll({300, 0})), std::vector<std::string>{"Inside"});
  // The canvas is 1080 wide and ends at -540, so nothing lies under this point and the single-hit
  // form gives null.
  EXPECT_EQ(EventSystem::Current().Raycast({-900, 0}), nullptr);

  // The flag alone lifts the block, without removing the component. The later sibling and its
  // child now lead the list, while Hidden and NoTarget stay out of it.
  blocked->GetComponent<platform::InputBlocker>()->blocking = false;
  EXPECT_EQ(names(EventSystem::Current().RaycastAll({0, 0})),
            (std::vector<std::string>{"UnderBlocked", "Blocked", "Front", "Back"}));
}

TEST_F(EventSystemTest, AButtonClicksOnlyOnPressAndReleaseOverItWhileInteractable) {
  struct Case {
    const char* what;
    Vec2 press, release;
    // Applied after the press frame and before the release, so the button is pressed while
    // interactable in each case.
    bool interactableAtRelease;
    bool hideBeforeRelease;
    int clicks;
    bool cancelBeforeRelease = false;
  };
  const Case cases[] = {
      {"press and release over it", {0, 0}, {10, 10}, true, false, 1},
      {"released elsewhere", {0, 0}, {300, 0}, true, false, 0},
      {"pressed elsewhere", {300, 0}, {0, 0}, true, false, 0},
      {"released over the other button", {0, 0}, {-300, 0}, true, false, 0},
      {"made non-interactable meanwhile", {0, 0}, {0, 0}, false, false, 0},
      {"hidden meanwhile", {0, 0}, {0, 0}, true, true, 0},
      {"press answered as a long press meanwhile", {0, 0}, {0, 0}, true, false, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a reset engine and builds its own Canvas, so the fixture's canvas is
    // not used in this loop.
    Engine::Reset();
    Node* root = Node::Create("Canvas");
    Node* ok = Box("Ok", root, {200, 200});
    Node* text = Node::Create("Text", ok);  // a click on a child counts for its button
    text->AddComponent<Image>();
    // Spans x from -400 to -200, so a release at -300 lands on it, whereas 300 in the other cases
    // is over neither button.
    Node* other = Box("Other", root, {200, 200}, {-300, 0});
    int clicks = 0, otherClicks = 0;
    auto* button = ok->AddComponent<Button>();
    button->AddListener([&] { ++clicks; });
    other->AddComponent<Button>()->AddListener([&] { ++otherClicks; });
    PressAt(c.press);
    button->interactable = c.interactableAtRelease;
    if (c.hideBeforeRelease) ok->SetActive(false);
    if (c.cancelBeforeRelease) EventSystem::Current().CancelPress();
    PointerInput::Current().Release(c.release);
    Engine::Frame(0.0);
    // Nor may a router act on a tap whose press was answered.
    if (c.cancelBeforeRelease) {
      // The cancelled press still counts as a tap in the list, but one without a target.
      ASSERT_EQ(EventSystem::Current().TapsThisFrame().size(), 1u);
      EXPECT_EQ(EventSystem::Current().TapsThisFrame()[0].Target(), nullptr);
    }
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(otherClicks, 0);
  }
}

// Being interactable is also required at the moment of the press: enabling the button before the
// release does not revive that press. The second press and release show that the listener itself
// works.
TEST_F(EventSystemTest, ANonInteractableButtonAtPressNeverClicks) {
  Node* ok = Box("Ok", canvas, {200, 200});
  auto* button = ok->AddComponent<Button>();
  int clicks = 0;
  button->AddListener([&] { ++clicks; });
  button->interactable = false;
  PressAt({0, 0});
  button->interactable = true;
  ReleaseAt({0, 0});
  EXPECT_EQ(clicks, 0);
  PressAt({0, 0});
  ReleaseAt({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ADragScrollsTheContentWithinItsBoundsAndCancelsTheClick) {
  Node* view = Box("Scroll", canvas, {400, 400});
  auto* scroll = view->AddComponent<platform::ScrollRect>();
  Node* content = Node::Create("Content", view);
  content->SetSize({400, 1000});
  content->SetLocalPosition({0, -300, 0});  // top edge at the window's top
  // The content spans 500 to each side of its centre, so the cell covers 400 to 500 there. With
  // the content at -300 that is 100 to 200 in the view, which puts the press at 150 on the cell's
  // button.
  Node* cell = Box("Cell", content, {400, 100}, {0, 450});
  int clicks = 0;
  cell->AddComponent<Button>()->AddListener([&] { ++clicks; });
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);

  // The pointer travels from 150 to 250 and the content follows by the same 100, from -300 to
  // -200. The release is still reported to the scroll view's side of the gesture, so the cell gets
  // no click.
  PressAt({0, 150});
  MoveTo({0, 200});
  MoveTo({0, 250});
  ReleaseAt({0, 250});
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(content->LocalPosition().y, -200.0f);

  PressAt({0, 0});
  // Unbounded, the content would go from -200 to 1800. It stops at 300, where its bottom edge is
  // 300 - 500 = -200, the view's lower edge.
  MoveTo({0, 2000});  // far past the bottom: stops with the content's bottom at the window's bottom
  ReleaseAt({0, 2000});
  EXPECT_FLOAT_EQ(content->LocalPosition().y, 300.0f);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);

  // A small wobble is still a tap.
  PressAt({0, -100});
  ReleaseAt({0, -95});
  EXPECT_FLOAT_EQ(content->LocalPosition().y, 300.0f);
}

TEST_F(EventSystemTest, PointerStateIsPerFrame) {
  auto& input = PointerInput::Current();
  input.Press({1, 2});
  // Read before any frame has run: the flag is set by Press itself and lasts until the next frame
  // ends, while Held goes on until the release.
  EXPECT_TRUE(input.PressedThisFrame());
  EXPECT_TRUE(input.Held());
  Engine::Frame(0.0);
  EXPECT_FALSE(input.PressedThisFrame());
  EXPECT_TRUE(input.Held());
  input.Release({3, 4});
  EXPECT_TRUE(input.ReleasedThisFrame());
  EXPECT_EQ(input.Position(), (Vec2{3, 4}));
  Engine::Frame(0.0);
  EXPECT_FALSE(input.ReleasedThisFrame());
}

}  // namespace
