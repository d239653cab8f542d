#pragma once
// Whether animations should be cut short: the player's setting, or the
// device's own preference until the player chose. Anything that animates for
// show (panel pops, board slides, hit feedback) reads Reduced(); what a
// movement means must still happen, only without the motion.
namespace platform {

class Motion {
 public:
  static bool Reduced();
  static void SetReduced(bool reduced);
  // What the device asks for (the browser's prefers-reduced-motion), told by
  // the front end before the game starts; the game's settings default to it.
  static bool SystemPrefersReduced();
  static void SetSystemPreference(bool reduced);
};

}  // namespace platform
