#pragma once
// Named easing curves as pure functions from 0..1 to progress (0 -> 0, 1 -> 1).

namespace platform {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuint,
  OutQuint,
  InOutQuint,
  InBack,
  OutBack,
  InOutSine,
};

float Evaluate(Ease ease, float t);

}  // namespace platform
