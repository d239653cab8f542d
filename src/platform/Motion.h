#pragma once
// Whether the player wants less movement on screen: the game's setting, or
// the device's own preference (a browser's prefers-reduced-motion) until the
// player chose. Decorative animations read Reduced() and shorten or skip
// themselves; what a movement means still happens, and the game's own
// timings never depend on it.
namespace platform {

class Motion {
 public:
  static bool Reduced() { return chosen_ ? playerReduced_ : systemReduced_; }
  // The player's choice (the settings screen).
  static void SetReduced(bool reduced) {
    playerReduced_ = reduced;
    chosen_ = true;
  }
  // What the device asks for, told by the front end before the game starts.
  static bool SystemPrefersReduced() { return systemReduced_; }
  static void SetSystemPreference(bool reduced) { systemReduced_ = reduced; }
  // Back to no choice and no preference (a fresh engine).
  static void Reset() { systemReduced_ = playerReduced_ = chosen_ = false; }

  // A decorative duration as it plays now: the full length, or a short one.
  static float Duration(float seconds) { return Reduced() ? seconds * kReducedFactor : seconds; }

  static constexpr float kReducedFactor = 0.25f;

 private:
  static inline bool systemReduced_ = false;
  static inline bool playerReduced_ = false;
  static inline bool chosen_ = false;
};

}  // namespace platform
