#pragma once
// The shape of the screen the game is drawn on, in reference units: the width
// is always 1080, the height follows the device between 16:9 (1920) and 21:9
// (2520) portrait. The safe insets are the strips at the top and bottom that
// a notch or a home bar covers; anchored bars keep out of them.
namespace platform {

class Screen {
 public:
  static constexpr float kWidth = 1080.0f;
  static constexpr float kMinHeight = 1920.0f;
  static constexpr float kMaxHeight = 2520.0f;

  static float Width() { return kWidth; }
  static float Height();
  static float SafeTop();
  static float SafeBottom();

  // Height clamped to the supported range; each inset to 0..a quarter of it.
  static void Set(float height, float safeTop = 0.0f, float safeBottom = 0.0f);
  // Back to 1080 x 1920 without insets (engine reset).
  static void Reset();
  // Grows by one on every change, so layout can tell it moved.
  static unsigned Version();
};

}  // namespace platform
