#pragma once
// Whether the player wants less movement on screen: the device's own
// preference (a browser's prefers-reduced-motion) or the game's setting.
// Decorative animations read Reduced() and shorten or skip themselves; the
// game's own timings never depend on it.
namespace platform {

class Motion {
 public:
  static bool Reduced() { return systemReduced_ || playerReduced_; }
  static bool SystemReduced() { return systemReduced_; }
  static bool PlayerReduced() { return playerReduced_; }
  static void SetSystemReduced(bool reduced) { systemReduced_ = reduced; }
  static void SetPlayerReduced(bool reduced) { playerReduced_ = reduced; }
  // A decorative duration as it plays now: the full length, or a short one.
  static float Duration(float seconds) { return Reduced() ? seconds * kReducedFactor : seconds; }

  static constexpr float kReducedFactor = 0.25f;

 private:
  static inline bool systemReduced_ = false;
  static inline bool playerReduced_ = false;
};

}  // namespace platform
