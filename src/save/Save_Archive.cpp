#include "save/Save_Archive.h"

#include <cstdio>

#include "core/Data_String.h"
#include "core/Dungeon_Layer.h"
#include "items/Item_Data.h"
#include "items/Item_BaseData.h"
#include "items/Item_TableRow.h"
#include "platform/Checksum.h"
#include "platform/SaveStore.h"
#include "save/Game_Statistics.h"
#include "save/Save_Data.h"
#include "save/sRoot_SaveManager.h"

namespace {

constexpr const char* kNotOurs = "This is not a Ninefold Descent save file.";
constexpr const char* kDamaged = "The save file is damaged (its checksum does not match); nothing was changed.";
constexpr const char* kIncomplete = "The save file is incomplete; nothing was changed.";

std::string JsonString(std::string_view text) { return nlohmann::json(std::string(text)).dump(); }

std::string StampText(platform::DateTime t, int offsetSeconds) {
  const int minutes = (offsetSeconds < 0 ? -offsetSeconds : offsetSeconds) / 60;
  char out[48];
  std::snprintf(out, sizeof out, "%s %c%02d:%02d", t.ToString().c_str(), offsetSeconds < 0 ? '-' : '+', minutes / 60,
                minutes % 60);
  return out;
}

// What a start-up load would leave alone but no run of the game writes.
std::string BagProblems(const Save_Data& record) {
  std::string problems;
  auto add = [&](const std::string& what) { problems += (problems.empty() ? "" : ", ") + what; };
  auto knownItem = [](const std::shared_ptr<Item_Data>& item) {
    return item && item->item_basedata && Item_TableRow::Exists(Data_String::item_type, item->item_basedata->id, "id");
  };
  if (record.Dic_PlayerItem) {
    for (const auto& [serial, item] : *record.Dic_PlayerItem) {
      if (serial == 0) continue;  // the serial counter
      if (!knownItem(item)) add("bag entry " + std::to_string(serial) + " is no item of the game");
      else if (item->overNum < 1) add("bag entry " + std::to_string(serial) + " has a count of " +
                                      std::to_string(item->overNum));
    }
  }
  if (record.Dic_PlayerEquipItem) {
    for (const auto& [slot, item] : *record.Dic_PlayerEquipItem) {
      if (slot < 0 || slot >= 8) add("equipment slot " + std::to_string(slot) + " does not exist");
      else if (item && !knownItem(item)) add("equipment in slot " + std::to_string(slot) + " is no item of the game");
    }
  }
  if (record.Array_PlayerStrengthen) {
    for (const int level : *record.Array_PlayerStrengthen)
      if (level < 0 || level > Data_String::StrengthenMaxLevel) {
        add("a strengthening level of " + std::to_string(level));
        break;
      }
  }
  return problems;
}

}  // namespace

std::string Save_Archive::ChecksumOf(const nlohmann::json& save, const nlohmann::json& stats) {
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
  // Pasted text may come with spaces or a byte-order mark around it.
  std::size_t begin = text.find('{');
  if (begin == std::string_view::npos) {
    result.message = kNotOurs;
    return result;
  }
  const nlohmann::json doc = nlohmann::json::parse(text.substr(begin), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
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
  store.SetAll(*save);
  for (const char* key : {"NowDungeon", "PlayerLevel", "Gold_L"}) {
    if (!store.KeyExists(key)) {
      result.message = kIncomplete;
      return result;
    }
  }
  Save_Data record;
  std::string problems = sRoot_SaveManager::Read_Record(store, record);
  const std::string bag = BagProblems(record);
  if (!bag.empty()) problems += (problems.empty() ? "" : "; ") + bag;
  if (!problems.empty()) {
    result.message = "The save file holds values the game cannot use; nothing was changed. (" + problems + ")";
    return result;
  }
  // The statistics must read whole too (they are replaced with the save).
  bool statsOk = true;
  for (const auto& [key, value] : stats->items())
    if (!value.is_number_integer() || (value.is_number_integer() && !value.is_number_unsigned() && value.get<std::int64_t>() < 0))
      statsOk = false;
  if (!statsOk) {
    result.message = "The save file's statistics are damaged; nothing was changed.";
    return result;
  }
  result.ok = true;
  result.save = *save;
  result.stats = *stats;
  if (const auto exported = doc.find("exported"); exported != doc.end() && exported->is_string())
    result.exported = exported->get<std::string>();
  result.layer = Dungeon_Layer::Shown(record.NowDungeon);
  result.level = record.PlayerLevel;
  result.gold = record.Gold_L;
  return result;
}
