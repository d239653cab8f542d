#pragma once
// A request that the running game start again from its first scene, made
// where the game finds it must (a save replaced under it) and carried out by
// the entry point between frames. An engine reset drops it.
namespace platform {

class RestartRequest {
 public:
  static void Raise();
  static bool Pending();
  static void Clear();
};

}  // namespace platform
