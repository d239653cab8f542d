#pragma once
// Finds what is under the pointer and turns pointer events into clicks and
// drags. A ray cast sees nodes active in the hierarchy that have a ray-cast
// target (an Image, or a Label that asks for it), inside every clipping
// parent, and not under a blocking InputBlocker; topmost (last drawn) first.
#include <vector>

#include "platform/NodeRef.h"
#include "platform/Vec2.h"

namespace platform {

class Button;
class ScrollRect;

class EventSystem {
 public:
  static EventSystem& Current();

  std::vector<Node*> RaycastAll(Vec2 point) const;
  Node* Raycast(Vec2 point) const;

  // How far a press must move before it becomes a drag of a scroll view.
  float dragThreshold = 12.0f;

  // Consumes this frame's pointer events (the engine calls it each frame).
  void ProcessFrame();
  void Reset();

  // The button a hit node belongs to: the first up its parent chain.
  static Button* ButtonFor(Node* hit);

 private:
  void OnPress(Vec2 p);
  void OnMove(Vec2 p);
  void OnRelease(Vec2 p);

  NodeRef pressed_;  // node of the pressed button
  NodeRef scroll_;   // node of the scroll view under the press
  Vec2 pressAt_{};
  Vec2 last_{};
  bool down_ = false;
  bool dragging_ = false;
};

}  // namespace platform
