#pragma once
// How every entry point (web page, simulator, test harness) starts the game:
// register the behaviours that templates name, then load the first scene,
// whose root node starts everything else.

class GameBoot {
 public:
  // Safe to call more than once.
  static void RegisterComponents();
  // RegisterComponents() and the first scene "Scenes/Main". False when the
  // scene could not be loaded (logged).
  static bool Start();

  // The save in the file was replaced (an import, a restore): the running game
  // must start again on it, without its quit handler (which would write the
  // old record back). The entry point does it between frames: Restart().
  static void Request_Restart();
  static bool Restart_Requested();
  // A fresh engine, then Start(); clears the request.
  static bool Restart();
};
