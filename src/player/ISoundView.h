#pragma once
// Sounds as the player and battle logic play them. The sound service
// registers itself in `instance`; while it is null nothing plays.
#include <string>

class ISoundView {
 public:
  virtual ~ISoundView() = default;
  // Plays the clip of that name once.
  virtual void AudioPlay_AtPoint(const std::string& _AudioId) = 0;

  static inline ISoundView* instance = nullptr;
};
