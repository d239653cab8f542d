#pragma once
// Numbers about the player's own run, counted where things happen (one call
// per event) and kept beside the save in "Statistics.json" of the data
// folder: written with every save write, read at start-up, carried by
// exports, imports and backups together with the save.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

enum class Stat {
  TimePlayed,        // seconds in play, from the login on
  MonstersKilled,    // bosses included
  BossesKilled,
  Defeats,
  DeepestLayer,
  GoldEarned,
  GoldSpent,
  GemsEarned,
  GemsSpent,
  ItemsFound,        // items that dropped (counts)
  StrengthenBought,  // slot levels bought
  OfflineSecondsPaid,
  GearFound,         // equipment pieces that fights dropped (shop chests aside)
  Count
};

class Game_Statistics {
 public:
  static constexpr const char* FileName = "Statistics.json";

  // One event; nothing for zero or negative amounts.
  static void Add(Stat stat, std::int64_t amount = 1);
  // A high-water mark (the deepest layer).
  static void Reach(Stat stat, std::int64_t value);
  // The value now (the time of the running session included).
  static std::int64_t Get(Stat stat);
  // The save key and the player's label of each.
  static const char* Key(Stat stat);
  static const char* Label(Stat stat);

  // Counting time from now (the login) until off (a quit, a reset).
  static void Set_Playing(bool playing);

  // All values, by key; FromJson takes the non-negative integers it knows
  // and false when the value was not an object of them.
  static nlohmann::json ToJson();
  static bool FromJson(const nlohmann::json& values);
  // The file in the data folder: read (values start at zero without it) and written.
  static void Load();
  // Quiet by default: the save file is written right after and its write
  // notice carries both to storage (web). `notice` for a write of its own.
  static bool Save(bool notice = false);
  static std::filesystem::path File();

 private:
  static void FoldTime();
};
