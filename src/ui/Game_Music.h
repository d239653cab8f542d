#pragma once
// The background music: one calm loop per family of dungeon zones, following
// the layer the hero stands on. It plays on the sound service's looping
// source, so the music volume, mute and the page's own rules (silent until
// the first touch, paused while hidden) apply to it as to everything else.
#include <string>

class sRoot_SoundManger;

class Game_Music {
 public:
  // The loop for a layer (as shown, from 0): whole zones share one.
  static std::string Clip_ForLayer(int layer);
  // Once a frame: sets the loop when the hero's layer moved into another family.
  static void Follow(sRoot_SoundManger& sound);
};
