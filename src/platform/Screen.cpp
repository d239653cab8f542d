/*
 * Keeps one screen shape for the whole process. Set brings its input into range and stores it,
 * Reset goes through Set, and the version moves only when a stored value differs.
 */
#include "platform/Screen.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

struct ScreenState {
  float height = Screen::kMinHeight;
  float safeTop = 0.0f;
  float safeBottom = 0.0f;
  unsigned version = 0;
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

// NaN would pass through std::clamp, as its comparisons are all false.
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

float Screen::Height() { return State().height; }
float Screen::SafeTop() { return State().safeTop; }
float Screen::SafeBottom() { return State().safeBottom; }
unsigned Screen::Version() { return State().version; }

void Screen::Set(float height, float safeTop, float safeBottom) {
  ScreenState& s = State();
  const float h = std::clamp(Finite(height, kMinHeight), kMinHeight, kMaxHeight);
  // Taken from the clamped height, so 1920 allows insets up to 480.
  const float limit = h / 4.0f;
  const float top = std::clamp(Finite(safeTop, 0.0f), 0.0f, limit);
  const float bottom = std::clamp(Finite(safeBottom, 0.0f), 0.0f, limit);
  // Compared after clamping, so a request that ends in the same values leaves the version alone.
  if (h == s.height && top == s.safeTop && bottom == s.safeBottom) return;
  s.height = h;
  s.safeTop = top;
  s.safeBottom = bottom;
  ++s.version;
}

void Screen::Reset() { Set(kMinHeight, 0.0f, 0.0f); }

}  // namespace platform
