#pragma once
// The save as a file the player keeps: the game's name, the format, when it
// was written, a checksum, the save file's own values and the statistics.
//
//   {"game":"Ninefold Descent","format":1,"exported":"2026-12-23 10:00:00 +08:00",
//    "checksum":"crc32:1a2b3c4d","save":{...SaveData.json...},"stats":{...}}
//
// The checksum is the CRC-32 of the compact JSON of "save", a line break and
// the compact JSON of "stats". Exports, imports and the rolling backups all
// use this form; an archive is checked completely before anything uses it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/DateTime.h"

class Save_Archive {
 public:
  static constexpr const char* GameName = "Ninefold Descent";
  static constexpr int Format = 1;
  // Far above the largest save play makes (a bag of thousands of items is
  // well under a megabyte); a longer text is refused before it is read.
  static constexpr std::size_t MaxTextBytes = 8 * 1024 * 1024;
  // An archive nests eight deep; deeper is refused before any tree is built.
  static constexpr std::size_t MaxDepth = 32;
  static constexpr const char* TooLarge =
      "This file is too large to be a Ninefold Descent save (the limit is 8 MB); nothing was changed.";
  static constexpr const char* TooDeep =
      "This file nests deeper than any Ninefold Descent save; nothing was changed.";

  // `localNow` with its offset from UTC names the moment in the file.
  static std::string Write(const nlohmann::json& save, const nlohmann::json& stats, platform::DateTime localNow,
                           int utcOffsetSeconds);

  struct Checked {
    bool ok = false;
    std::string message;  // for the player, when refused
    nlohmann::json save;
    nlohmann::json stats;
    std::string exported;
    int layer = 0;  // shown layer, 1 on
    int level = 0;
    std::int64_t gold = 0;
  };
  // Everything a start-up load checks, and more: the file is ours, whole,
  // of a size and depth a save can have, and every value is one a run of the
  // game can hold (Save_Check); a refusal names the first bad field. Nothing
  // is changed.
  static Checked Check(std::string_view text);

  static std::string ChecksumOf(const nlohmann::json& save, const nlohmann::json& stats);
};
