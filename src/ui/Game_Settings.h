#pragma once
// The player's settings, kept beside the save in "Settings.json" of the data
// folder (never in the save record): sound on or off, the effects volume and
// the music volume, reduced
// motion, and how counters write balances. Each change is written at once
// and applied at once (the platform's audio and motion switches, the counters).
#include <cstdint>
#include <filesystem>
#include <string>

class Game_Settings {
 public:
  static constexpr const char* FileName = "Settings.json";
  enum class NumberStyle { Full, Short };  // "1,234,567" or "1.2M"

  static bool Sound_On();
  static void Set_SoundOn(bool on);
  // The effects volume, 0..100 in steps of 10.
  static int Volume();
  static void Set_Volume(int percent);
  // The music volume, likewise; music starts quieter than the effects.
  static constexpr int DefaultMusicVolume = 60;
  static int Music_Volume();
  static void Set_MusicVolume(int percent);
  // Until the player chooses, the device's preference.
  static bool Reduced_Motion();
  static void Set_ReducedMotion(bool reduced);
  static NumberStyle Numbers();
  static void Set_Numbers(NumberStyle style);

  // A balance as a counter shows it: "0" for nothing or less.
  static std::string Format_Balance(std::int64_t value);

  // Reads the file (defaults without it) and applies; at every start.
  static void Load();
  static std::filesystem::path File();

 private:
  static void Apply();
  static void Write();
};
