#pragma once
// How every entry point (web page, simulator, test harness) starts the game:
// register the behaviours that templates name, then load the first scene,
// whose root node starts everything else.

class GameBoot {
 public:
  // Safe to call more than once.
  static void RegisterComponents();
  // RegisterComponents() and the first scene "Scenes/Main", whose root starts
  // the game. False when the scene could not be loaded (logged).
  static bool Start();

  // The same start in steps, for an entry point that hands control back in
  // between (the web page): Begin() loads the scene with the root's start
  // held, then each Step() runs one step of it, true while steps are left.
  // Start() is Begin() and every Step() at once. Nothing else may run on the
  // game (no frame, no input, no quit) until Step() has returned false.
  static bool Begin();
  static bool Step();
  // Steps of the root's start done (0 before Begin) and in all.
  static int StepsDone();
  static int StepsTotal();

  // The save in the file was replaced (an import, a restore): the running game
  // must start again on it, without its quit handler (which would write the
  // old record back). The entry point does it between frames: Restart().
  static void Request_Restart();
  static bool Restart_Requested();
  // A fresh engine, then Start(); clears the request. The screen shape, the
  // device motion preference and the frame limit carry over.
  static bool Restart();
};
