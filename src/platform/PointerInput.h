#pragma once
// The pointer as the game sees it in one frame: where it is, whether the
// primary button is held, and whether it went down or up during the frame.
// The front end (or a test) reports presses, moves and releases between
// frames; the frame reads them and clears the per-frame flags at its end.
#include <vector>

#include "platform/Vec2.h"

namespace platform {

enum class PointerEventKind { Press, Move, Release };

struct PointerEvent {
  PointerEventKind kind;
  Vec2 position;
};

class PointerInput {
 public:
  static PointerInput& Current();

  // Positions are in canvas units (origin at the centre, y up).
  void Press(Vec2 position);
  void Move(Vec2 position);
  void Release(Vec2 position);

  Vec2 Position() const { return position_; }
  bool Held() const { return held_; }
  bool PressedThisFrame() const { return pressed_; }
  bool ReleasedThisFrame() const { return released_; }

  bool HasPendingEvents() const { return !events_.empty(); }

  // Events since the last frame, in order (the event system consumes them).
  std::vector<PointerEvent> TakeEvents();
  void EndFrame();
  void Reset();

 private:
  std::vector<PointerEvent> events_;
  Vec2 position_{};
  bool held_ = false;
  bool pressed_ = false;
  bool released_ = false;
};

}  // namespace platform
