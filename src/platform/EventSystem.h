#pragma once
// Finds what is under the pointer and turns pointer events into clicks and
// drags. A ray cast sees nodes active in the hierarchy that have a ray-cast
// target (an Image, or a Label that asks for it), inside every clipping
// parent, and not under a blocking InputBlocker; topmost (last drawn) first.
#include <cstdint>
#include <vector>

#include "platform/NodeRef.h"
#include "platform/Vec2.h"

namespace platform {

class Button;
class ScrollRect;

// One release of the pointer as routing outside buttons sees it. The topmost
// targets are taken when the press and the release happen, before any click
// of that release runs, so a panel that a click closes or opens cannot change
// what the finger was on.
struct Tap {
  NodeRef pressed;   // topmost target under the press
  NodeRef released;  // topmost target under the release
  Vec2 pressAt{};
  Vec2 releaseAt{};
  bool dragged = false;  // the press became a scroll drag
  bool clicked = false;  // a button fired on this release
  bool routed = false;   // a router has handled it already
  bool held = false;     // the press came while presses were held

  // The same live element under the press and the release, and nothing else
  // took the release: the only kind of tap a router may act on.
  Node* Target() const;
};

class EventSystem {
 public:
  static EventSystem& Current();

  std::vector<Node*> RaycastAll(Vec2 point) const;
  Node* Raycast(Vec2 point) const;

  // How far a press must move before it becomes a drag of a scroll view.
  float dragThreshold = 12.0f;

  // A screen opened or closed under the finger: a press that starts within
  // `seconds` from now routes nothing (no click, no tap for the routers), so
  // the second tap of a double tap cannot land on what the first one
  // uncovered. Scroll drags still work. 0.3 s is a phone's double-tap window.
  static constexpr double HoldSeconds = 0.3;
  void HoldPresses(double seconds = HoldSeconds);
  // Game seconds until presses route again (0 when they do).
  double HeldSeconds() const;

  // Consumes this frame's pointer events (the engine calls it each frame).
  void ProcessFrame();
  void Reset();

  // The button a hit node belongs to: the first up its parent chain.
  static Button* ButtonFor(Node* hit);

  // The button that clicked last: the control the player just used (null
  // once it is gone).
  Node* LastUsed() const { return lastUsed_.get(); }

  // The releases of this frame, in order (cleared when the next frame's
  // events are processed). Routers mark a tap routed once they act on it.
  std::vector<Tap>& TapsThisFrame() { return taps_; }

 private:
  void OnPress(Vec2 p);
  void OnMove(Vec2 p);
  void OnRelease(Vec2 p);

  // Game time of the events being handled: the end of the frame they
  // arrived in (the page delivers a frame's input at its end).
  std::int64_t NowMicros() const;

  std::vector<Tap> taps_;
  std::int64_t heldUntil_ = 0;
  bool processing_ = false;
  std::int64_t frameEnd_ = 0;
  bool pressHeld_ = false;
  NodeRef lastUsed_;
  NodeRef pressedHit_;  // topmost target under the press
  NodeRef pressed_;  // node of the pressed button
  NodeRef scroll_;   // node of the scroll view under the press
  Vec2 pressAt_{};
  Vec2 last_{};
  bool down_ = false;
  bool dragging_ = false;
};

}  // namespace platform
