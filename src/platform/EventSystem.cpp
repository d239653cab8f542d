/*
 * Walks the scene tree to find what lies under a point, and turns a frame's queued pointer events
 * into scroll drags, button clicks and Tap records. ProcessFrame hands the events on in order: a
 * press stores its targets, moves may turn it into a drag, and the release settles the outcome.
 * These steps share the press state in the members, so a move or release without a press before it
 * is ignored.
 */
#include "platform/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/InputBlocker.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/PointerInput.h"
#include "platform/ScrollRect.h"

namespace platform {
namespace {

struct Rect {
  float left, right, bottom, top;
  bool Contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
};

// The absolute value keeps left <= right for a mirrored node: width 100 at scale -2 around x 50
// spans -50 to 150.
Rect WorldRect(Vec3 centre, Vec3 scale, Vec2 size) {
  const float hw = std::abs(size.x * scale.x) / 2.0f;
  const float hh = std::abs(size.y * scale.y) / 2.0f;
  return {centre.x - hw, centre.x + hw, centre.y - hh, centre.y + hh};
}

bool IsTarget(const Node* n) {
  for (const auto& c : n->Components()) {
    if (auto* image = Node::CastTo<Image>(c.get()); image && image->raycastTarget) return true;
    if (auto* label = Node::CastTo<Label>(c.get()); label && label->raycastTarget) return true;
  }
  return false;
}

bool Blocks(const Node* n) {
  const auto* blocker = n->GetComponent<InputBlocker>();
  return blocker && blocker->blocking;
}

// A subtree with no picture or label cannot be hit, and a blocker only stops
// hits below itself, so such subtrees are passed over whole.
void Cast(Node* n, Vec3 base, Vec3 parentScale, Vec2 p, bool clippedOut, std::vector<Node*>& hits) {
  if (!n->ActiveInHierarchy() || !n->HasRaycastTargets() || Blocks(n)) return;
  // The offset grows with the parents' scale, not the node's own: local x 10 under a parent at 100
  // with scale 2 lands at 120.
  const Vec3 centre = base + Scale(n->LocalPosition(), parentScale);
  const Vec3 scale = Scale(parentScale, n->LocalScale());
  const Rect rect = WorldRect(centre, scale, n->Size());
  if (!clippedOut && IsTarget(n) && rect.Contains(p)) hits.push_back(n);
  // A clipping node hides only its children outside its rectangle, not itself, and the flag passes
  // down to the whole subtree.
  const bool childrenOut = clippedOut || (n->ClipsChildren() && !rect.Contains(p));
  for (int i = 0; i < n->ChildCount(); ++i) Cast(n->Child(i), centre, scale, p, childrenOut, hits);
}

// The topmost hit only: children last to first before the node itself, the
// reverse of draw order, stopping at the first hit.
Node* CastTop(Node* n, Vec3 base, Vec3 parentScale, Vec2 p, bool clippedOut) {
  if (!n->ActiveInHierarchy() || !n->HasRaycastTargets() || Blocks(n)) return nullptr;
  const Vec3 centre = base + Scale(n->LocalPosition(), parentScale);
  const Vec3 scale = Scale(parentScale, n->LocalScale());
  const Rect rect = WorldRect(centre, scale, n->Size());
  const bool childrenOut = clippedOut || (n->ClipsChildren() && !rect.Contains(p));
  for (int i = n->ChildCount() - 1; i >= 0; --i)
    if (Node* hit = CastTop(n->Child(i), centre, scale, p, childrenOut)) return hit;
  return !clippedOut && IsTarget(n) && rect.Contains(p) ? n : nullptr;
}

}  // namespace

EventSystem& EventSystem::Current() {
  static EventSystem system;
  return system;
}

std::vector<Node*> EventSystem::RaycastAll(Vec2 point) const {
  std::vector<Node*> hits;
  Node* root = Engine::Root();
  for (int i = 0; i < root->ChildCount(); ++i) Cast(root->Child(i), {}, Vec3::One(), point, false, hits);
  // Cast adds parents before children and earlier siblings first, which is draw order; reversed,
  // the topmost hit leads.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

Node* EventSystem::Raycast(Vec2 point) const {
  Node* root = Engine::Root();
  for (int i = root->ChildCount() - 1; i >= 0; --i)
    if (Node* hit = CastTop(root->Child(i), {}, Vec3::One(), point, false)) return hit;
  return nullptr;
}

Button* EventSystem::ButtonFor(Node* hit) { return hit ? hit->GetComponentInParent<Button>() : nullptr; }

Node* Tap::Target() const {
  if (dragged || clicked || routed || held) return nullptr;
  Node* hit = released.get();
  // A press and release both on empty space give two null targets, which must not count as a
  // match.
  if (!hit || hit != pressed.get() || !hit->ActiveInHierarchy()) return nullptr;
  return hit;
}

std::int64_t EventSystem::NowMicros() const { return processing_ ? frameEnd_ : Engine::TimeMicros(); }

void EventSystem::HoldPresses(double seconds) {
  // The later end wins, so a short hold cannot cut a longer one that is still running.
  heldUntil_ = std::max(heldUntil_, NowMicros() + Engine::ToMicros(seconds));
}

double EventSystem::HeldSeconds() const {
  const std::int64_t left = heldUntil_ - Engine::TimeMicros();
  return left > 0 ? static_cast<double>(left) / 1e6 : 0.0;
}

void EventSystem::ProcessFrame() {
  taps_.clear();
  processing_ = true;
  // Set before any handler runs, as NowMicros relies on it. With the clock at 1000000 and a 0.02 s
  // frame, a click that holds presses for 0.3 s holds them until 1320000.
  frameEnd_ = Engine::TimeMicros() + Engine::ToMicros(Engine::DeltaTime());
  for (const PointerEvent& e : PointerInput::Current().TakeEvents()) {
    switch (e.kind) {
      case PointerEventKind::Press: OnPress(e.position); break;
      case PointerEventKind::Move: OnMove(e.position); break;
      case PointerEventKind::Release: OnRelease(e.position); break;
    }
  }
  processing_ = false;
}

void EventSystem::OnPress(Vec2 p) {
  down_ = true;
  dragging_ = false;
  pressAt_ = last_ = p;
  pressed_.reset();
  scroll_.reset();
  // Decided once at the press, so a finger put down during a hold stays held even if it lifts
  // after the hold ends.
  pressHeld_ = NowMicros() < heldUntil_;
  Node* hit = Raycast(p);
  pressedHit_ = hit ? hit->Ref() : NodeRef();
  if (!hit) return;
  // A held press reaches no button; it may still scroll.
  if (Button* b = ButtonFor(hit); b && b->interactable && !pressHeld_) pressed_ = b->node()->Ref();
  if (auto* s = hit->GetComponentInParent<ScrollRect>()) scroll_ = s->node()->Ref();
}

void EventSystem::OnMove(Vec2 p) {
  if (!down_) return;
  if (!dragging_ && scroll_) {
    const float dx = p.x - pressAt_.x;
    const float dy = p.y - pressAt_.y;
    // With the default threshold of 12, a move of (9, 8) is about 12.04 long and starts a drag;
    // (8, 8) is about 11.3 and does not.
    if (std::sqrt(dx * dx + dy * dy) >= dragThreshold) {
      // A drag takes the press away from the button under it.
      dragging_ = true;
      pressed_.reset();
    }
  }
  if (dragging_) {
    // Looked up again at each move, since the view may have gone since the press. It gets the step
    // from the last position, not the whole distance from the press.
    if (Node* s = scroll_.get())
      if (auto* scroll = s->GetComponent<ScrollRect>()) scroll->Drag(p - last_);
  }
  last_ = p;
}

void EventSystem::OnRelease(Vec2 p) {
  if (!down_) return;
  // The release point counts as a last move, so a quick flick with no move event in between can
  // still become a drag instead of a click.
  OnMove(p);
  down_ = false;
  const bool wasDragging = dragging_;
  dragging_ = false;
  Node* pressedNode = pressed_.get();
  pressed_.reset();
  scroll_.reset();
  Node* hit = Raycast(p);
  Tap& tap = taps_.emplace_back();
  tap.pressed = std::move(pressedHit_);
  tap.released = hit ? hit->Ref() : NodeRef();
  tap.pressAt = pressAt_;
  tap.releaseAt = p;
  tap.dragged = wasDragging;
  tap.held = pressHeld_;
  pressHeld_ = false;
  pressedHit_.reset();
  // The tap is already recorded here, so drags and releases outside buttons also reach the
  // routers.
  if (wasDragging || !pressedNode) return;
  Button* released = ButtonFor(hit);
  // Buttons are compared, not hit nodes, so press and release may land on different children of
  // one button. It is checked again because it may have been disabled since the press.
  if (released && released->node() == pressedNode && released->interactable && pressedNode->ActiveInHierarchy()) {
    lastUsed_ = pressedNode->Ref();
    // Mark it first: the click may open or close a panel, and this release
    // must then route nothing else, here or later in the frame.
    tap.clicked = true;
    released->Click();
  }
}

void EventSystem::Reset() {
  taps_.clear();
  lastUsed_.reset();
  pressedHit_.reset();
  pressed_.reset();
  scroll_.reset();
  // pressAt_ and last_ can keep old values: with down_ false nothing reads them until OnPress sets
  // both.
  down_ = dragging_ = pressHeld_ = processing_ = false;
  heldUntil_ = frameEnd_ = 0;
  dragThreshold = 12.0f;
}

}  // namespace platform
