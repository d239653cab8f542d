#pragma once
// What the first-run guide has already told this player, kept beside the save
// in "Guide.json" of the data folder (never in the save record): each step
// once it was read, and whether the player skipped the rest.
#include <filesystem>

enum class GuideStep {
  StartGold,  // why the purse starts full
  FrontRow,   // taking any card ends the top row
  Skill,      // what the skill button does (after the first kill)
  Rest,       // the first rest card on the board
  Treasure,   // the first treasure card on the board
  StatCard,   // the first life, attack or defense card on the board
  Count
};

class Game_Guide {
 public:
  static constexpr const char* FileName = "Guide.json";

  static bool Done(GuideStep step);
  static void Mark_Done(GuideStep step);
  static bool Skipped();
  // Every step seen.
  static bool All_Done();
  // No more steps, for good.
  static void Skip_All();
  // The key each step is written under.
  static const char* Key(GuideStep step);

  static std::filesystem::path File();

 private:
  // Read once per run, on first use.
  static void Load();
  static void Write();
};
