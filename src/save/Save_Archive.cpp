/*
 * Turns a save and its statistics into one text and judges such a text when it comes back. Check
 * goes through size, depth, game name, format, checksum, record values and statistics in that
 * order and returns at the first failure with a message for the player. The order matters, as
 * later steps rest on earlier ones: the checksum is recomputed by ChecksumOf from the parsed
 * objects, and the values are looked at only once it matches.
 */
#include "save/Save_Archive.h"

#include <cstdio>

#include "core/Dungeon_Layer.h"
#include "platform/JsonFields.h"
#include "platform/JsonReader.h"
#include "platform/Checksum.h"
#include "platform/SaveStore.h"
#include "save/Game_Statistics.h"
#include "save/Save_Check.h"
#include "save/Save_Data.h"
#include "save/sRoot_SaveManager.h"

namespace {

constexpr const char* kNotOurs = "This is not a Ninefold Descent save file.";
constexpr const char* kDamaged = "The save file is damaged (its checksum does not match); nothing was changed.";
constexpr const char* kIncomplete = "The save file is incomplete; nothing was changed.";

// The JSON library does the quoting and escaping, so a quote or backslash in the text cannot break
// the object written by hand around it.
std::string JsonString(std::string_view text) { return nlohmann::json(std::string(text)).dump(); }

std::string StampText(platform::DateTime t, int offsetSeconds) {
  // The sign is taken off before dividing, so hours and minutes both print as positive numbers:
  // -12600 seconds are 210 minutes and give "-03:30", 28800 gives "+08:00".
  const int minutes = (offsetSeconds < 0 ? -offsetSeconds : offsetSeconds) / 60;
  char out[48];
  std::snprintf(out, sizeof out, "%s %c%02d:%02d", t.ToString().c_str(), offsetSeconds < 0 ? '-' : '+', minutes / 60,
                minutes % 60);
  return out;
}

}  // namespace

std::string Save_Archive::ChecksumOf(const nlohmann::json& save, const nlohmann::json& stats) {
  // Works on the dumped objects, whose keys nlohmann::json keeps sorted, so spacing and key order
  // in a text do not change the sum. Other dump settings here would make archives written earlier
  // fail the comparison.
  return "crc32:" + platform::Checksum::Crc32Hex(save.dump() + "\n" + stats.dump());
}

std::string Save_Archive::Write(const nlohmann::json& save, const nlohmann::json& stats, platform::DateTime localNow,
                                int utcOffsetSeconds) {
  // Written by hand so the name comes first: a player opening the file sees what it is.
  std::string out = "{\"game\":" + JsonString(GameName) + ",\"format\":" + std::to_string(Format) +
                    ",\"exported\":" + JsonString(StampText(localNow, utcOffsetSeconds)) +
                    ",\"checksum\":" + JsonString(ChecksumOf(save, stats)) + ",\n\"save\":" + save.dump() +
                    ",\n\"stats\":" + stats.dump() + "}\n";
  return out;
}

Save_Archive::Checked Save_Archive::Check(std::string_view text) {
  Checked result;
  // The size comes first because it costs nothing; the depth test after it already has to walk the
  // text.
  if (text.size() > MaxTextBytes) {
    result.message = TooLarge;
    return result;
  }
  // The library's reader keeps its own stack, but the checksum's dump and
  // the comparisons recurse: a deep text would overflow the call stack.
  if (platform::JsonReader::Depth(text, MaxDepth) > MaxDepth) {
    result.message = TooDeep;
    return result;
  }
  // Pasted text may come with spaces or a byte-order mark around it.
  std::size_t begin = text.find('{');
  if (begin == std::string_view::npos) {
    result.message = kNotOurs;
    return result;
  }
  const nlohmann::json doc = platform::JsonFields::Parse(text.substr(begin));
  if (doc.is_discarded() || !doc.is_object()) {
    // A text that does not parse but contains the game's name is taken for an archive cut short;
    // without the name it is called a foreign file.
    result.message = text.find(GameName) != std::string_view::npos ? kIncomplete : kNotOurs;
    return result;
  }
  const auto game = doc.find("game");
  if (game == doc.end() || !game->is_string() || game->get<std::string>() != GameName) {
    result.message = kNotOurs;
    return result;
  }
  const auto format = doc.find("format");
  if (format == doc.end() || !format->is_number_integer()) {
    result.message = kIncomplete;
    return result;
  }
  // Only a higher number is refused here; a lower one goes on to the remaining checks.
  if (format->get<std::int64_t>() > Format) {
    result.message = "This save was written by a newer version of the game; nothing was changed.";
    return result;
  }
  const auto save = doc.find("save");
  const auto stats = doc.find("stats");
  const auto checksum = doc.find("checksum");
  if (save == doc.end() || !save->is_object() || stats == doc.end() || !stats->is_object() ||
      checksum == doc.end() || !checksum->is_string()) {
    result.message = kIncomplete;
    return result;
  }
  if (checksum->get<std::string>() != ChecksumOf(*save, *stats)) {
    result.message = kDamaged;
    return result;
  }
  // The values, through the start-up loader and its range checks.
  platform::SaveStore store("");
  // With the archive's values in a store, Read_Record can read them the way it reads a save.
  store.SetAll(*save);
  // Asked for by name before the reading, so a save that lacks one of the three is reported as
  // incomplete and not as holding bad values.
  for (const char* key : {"NowDungeon", "PlayerLevel", "Gold_L"}) {
    if (!store.KeyExists(key)) {
      result.message = kIncomplete;
      return result;
    }
  }
  Save_Data record;
  std::string problems = sRoot_SaveManager::Read_Record(store, record);
  // The range check runs only on a record the loader had no complaint about; either way a single
  // problem reaches the message.
  if (problems.empty()) problems = Save_Check::Check(record).First();
  if (!problems.empty()) {
    result.message = "The save file holds values the game cannot use; nothing was changed. (" + problems + ")";
    return result;
  }
  // The statistics must read whole too (they are replaced with the save).
  bool statsOk = true;
  // The library holds a parsed integer without a minus sign as unsigned, so the signed read is
  // needed only for the others. An empty object passes.
  for (const auto& [key, value] : stats->items())
    if (!value.is_number_integer() || (value.is_number_integer() && !value.is_number_unsigned() && value.get<std::int64_t>() < 0))
      statsOk = false;
  if (!statsOk) {
    result.message = "The save file's statistics are damaged; nothing was changed.";
    return result;
  }
  // Set after the last check, so a refused result carries a message but neither the objects nor
  // the figures.
  result.ok = true;
  result.save = *save;
  result.stats = *stats;
  // The checksum does not cover this text, and its absence is no reason to refuse; the field then
  // stays empty.
  if (const auto exported = doc.find("exported"); exported != doc.end() && exported->is_string())
    result.exported = exported->get<std::string>();
  result.layer = Dungeon_Layer::Shown(record.NowDungeon);
  result.level = record.PlayerLevel;
  result.gold = record.Gold_L;
  return result;
}
