#pragma once
// Sounds as the game logic plays them, from any folder. The sound service
// registers itself in `instance`; while it is null nothing plays.
#include <string>

class ISoundView {
 public:
  virtual ~ISoundView() = default;
  // Plays the clip of that name once.
  virtual void AudioPlay_AtPoint(const std::string& _AudioId) = 0;

  static inline ISoundView* instance = nullptr;
};
