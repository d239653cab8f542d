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
};
