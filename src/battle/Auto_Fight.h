#pragma once
// Whether the game plays the board by itself, kept beside the save in
// "AutoFight.json" of the data folder (never in the save record). It is
// offered once the first boss has fallen, so the first minutes stay
// hands-on; once offered it stays offered. It stops for good (until the
// player turns it on again) on a defeat, when nothing safe is left to take,
// or when the player takes over; the last reason is kept for the screen.
#include <filesystem>
#include <string>

class Auto_Fight {
 public:
  static constexpr const char* FileName = "AutoFight.json";

  // A boss has fallen in this save (or did before): the toggle may show.
  static bool Offered();
  static bool On();
  // Turning it on is refused (false) until it is offered. Written at once.
  static bool Set_On(bool on);
  // Off, with the reason the player is told; written at once. Nothing when it was off.
  static void Stop(const std::string& reason);
  // The reason of the last stop, once; "" when none is waiting.
  static std::string Take_StopReason();

  // Reads the file (off and not offered without it); at every start.
  static void Load();
  static std::filesystem::path File();

 private:
  static void Write();
};
