/*
 * Records each pointer report twice, as a queued event and as the latest state. The two are
 * cleared separately: TakeEvents empties the queue, while EndFrame drops the press and release
 * flags but leaves position and held state.
 */
#include "platform/PointerInput.h"

namespace platform {

PointerInput& PointerInput::Current() {
  static PointerInput input;
  return input;
}

void PointerInput::Press(Vec2 position) {
  events_.push_back({PointerEventKind::Press, position});
  position_ = position;
  held_ = true;
  pressed_ = true;
}

void PointerInput::Move(Vec2 position) {
  events_.push_back({PointerEventKind::Move, position});
  position_ = position;
}

void PointerInput::Release(Vec2 position) {
  events_.push_back({PointerEventKind::Release, position});
  position_ = position;
  held_ = false;
  // A press and release within one frame leave both flags true and held_ false.
  released_ = true;
}

std::vector<PointerEvent> PointerInput::TakeEvents() {
  std::vector<PointerEvent> events;
  events.swap(events_);
  return events;
}

void PointerInput::EndFrame() {
  pressed_ = false;
  released_ = false;
}

void PointerInput::Reset() {
  events_.clear();
  position_ = {};
  held_ = pressed_ = released_ = false;
}

}  // namespace platform
