/*
 * Loads the creature table from its JSON resource into two maps, picture path to creature word and
 * monster type id to shown name, and answers name queries from them. Current() holds the parsed
 * table in a function static and rebuilds it when the resource revision moves, so both public
 * calls go through it first. Shown_Name looks up a pattern by type id and fills its slot through
 * Word, falling back to the monster's own table name.
 */
#include "battle/Creature_Names.h"

#include <charconv>
#include <map>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "battle/Monster_Data.h"
#include "platform/JsonFields.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace {
constexpr const char* ResourcePath = "Manifest/creatures";
constexpr std::string_view Slot = "{creature}";

struct Table {
  unsigned revision = 0;
  bool loaded = false;
  std::map<std::string, std::string, std::less<>> words;
  std::map<int, std::string> names;
};

// Read once, and again whenever the resources change (tests put fixtures in front).
const Table& Current() {
  static Table table;
  const unsigned revision = platform::Resources::Revision();
  if (table.loaded && table.revision == revision) return table;
  // Marked as loaded before the read, so a missing or malformed resource leaves empty maps and is
  // not tried again until the revision changes.
  table = Table{};
  table.loaded = true;
  table.revision = revision;
  const std::optional<std::string> text = platform::Resources::LoadText(ResourcePath);
  if (!text) return table;
  const nlohmann::json data = platform::JsonFields::Parse(*text);
  if (!data.is_object()) {
    platform::Log::Warning(std::string("Creature_Names: ") + ResourcePath + " is not a JSON object");
    return table;
  }
  if (const auto it = data.find("pictures"); it != data.end() && it->is_object())
    for (const auto& [path, word] : it->items())
      if (word.is_string()) table.words.emplace(path, word.get<std::string>());
  if (const auto it = data.find("names"); it != data.end() && it->is_object())
    for (const auto& [id, name] : it->items()) {
      int key = 0;
      // The whole key must be digits: "12x" parses as 12 but stops before the x, so it is skipped.
      const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), key);
      // A key that is not a monster id names nothing.
      if (name.is_string() && ec == std::errc() && end == id.data() + id.size())
        table.names.emplace(key, name.get<std::string>());
    }
  return table;
}
}  // namespace

std::string Creature_Names::Word(std::string_view picturePath) {
  const Table& table = Current();
  const auto it = table.words.find(picturePath);
  return it == table.words.end() ? std::string() : it->second;
}

std::string Creature_Names::Shown_Name(const Monster_Data& monster, std::string_view picturePath) {
  const std::string tableName = monster.monster_basedata ? monster.monster_basedata->name : std::string();
  const Table& table = Current();
  const auto it = table.names.find(monster.typeid_);
  if (it == table.names.end()) return tableName;
  std::string shown = it->second;
  // A name without the slot is complete and shown as it is; otherwise the first slot is filled.
  const auto at = shown.find(Slot);
  if (at == std::string::npos) return shown;
  const std::string word = Word(picturePath);
  // A picture without a word keeps the table's name rather than show a gap.
  if (word.empty()) return tableName;
  shown.replace(at, Slot.size(), word);
  return shown;
}
