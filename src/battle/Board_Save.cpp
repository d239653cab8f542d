/*
 * Saves the board of cards as JSON in a file of its own and reads it back. Write goes through
 * ToJson into the store, and Read goes from the store through FromJson. Reading is strict: one
 * missing, mistyped or out-of-range field refuses the whole board, so a caller gets a complete
 * board or none.
 */
#include "battle/Board_Save.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/Paths.h"
#include "platform/SaveStore.h"

namespace {

// Write and Read must use the same key and type for a saved board to be found again.
constexpr const char* kKey = "Board";
constexpr const char* kType = "Board";

// Fractions such as 2.5 and numbers in quotes are refused, and out is left untouched on failure.
bool Int(const nlohmann::json& o, const char* key, int& out) {
  const auto it = o.find(key);
  if (it == o.end() || !it->is_number_integer()) return false;
  const auto v = it->get<std::int64_t>();
  // Checked at 64 bits before narrowing, so 3000000000 is refused and does not wrap to a negative
  // int.
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(v);
  return true;
}

bool Text(const nlohmann::json& o, const char* key, std::string& out) {
  const auto it = o.find(key);
  if (it == o.end() || !it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

}  // namespace

nlohmann::json Board_Save::ToJson(const Board& board) {
  nlohmann::json cards = nlohmann::json::array();
  for (const Card& c : board.cards) {
    nlohmann::json j = {{"kind", c.kind}, {"pos", c.pos}, {"value", c.value}, {"spent", c.spent ? 1 : 0}};
    // Cards without a monster leave these five keys out; FromJson takes the presence of "monster"
    // as the sign that the other four must be there too.
    if (c.monster > 0) {
      j["monster"] = c.monster;
      j["boss"] = c.boss;
      j["life"] = c.life;
      j["picture"] = c.picture;
      j["name"] = c.name;
    }
    cards.push_back(std::move(j));
  }
  return {{"dungeon", board.dungeon},     {"record", board.record},       {"load", board.load},
          {"clickType", board.clickType}, {"bossCard", board.bossCard},   {"bossDungeon", board.bossDungeon},
          {"cards", std::move(cards)}};
}

std::optional<Board_Save::Board> Board_Save::FromJson(const nlohmann::json& value) {
  if (!value.is_object()) return std::nullopt;
  Board board;
  if (!Int(value, "dungeon", board.dungeon) || !Int(value, "record", board.record) || !Int(value, "load", board.load) ||
      !Int(value, "clickType", board.clickType) || !Int(value, "bossCard", board.bossCard) ||
      !Int(value, "bossDungeon", board.bossDungeon))
    return std::nullopt;
  const auto cards = value.find("cards");
  if (cards == value.end() || !cards->is_array()) return std::nullopt;
  // Whole rows only: a board between a row's end and the next deal has six
  // or three cards left.
  if (cards->empty() || cards->size() > 9 || cards->size() % 3 != 0) return std::nullopt;
  for (const nlohmann::json& j : *cards) {
    if (!j.is_object()) return std::nullopt;
    // Starts from the defaults of Card, which the monster fields keep when the row has none.
    Card c;
    int spent = 0;
    if (!Int(j, "kind", c.kind) || !Int(j, "pos", c.pos) || !Int(j, "value", c.value) || !Int(j, "spent", spent))
      return std::nullopt;
    c.spent = spent != 0;
    if (j.contains("monster") &&
        (!Int(j, "monster", c.monster) || !Int(j, "boss", c.boss) || !Int(j, "life", c.life) ||
         !Text(j, "picture", c.picture) || !Text(j, "name", c.name)))
      return std::nullopt;
    board.cards.push_back(std::move(c));
  }
  return board;
}

std::filesystem::path Board_Save::File() { return platform::Paths::DataFolder() / FileName; }

bool Board_Save::Write(const Board& board) {
  platform::SaveStore store(File());
  store.SetWriteNotice(false);
  return store.Save(kKey, kType, ToJson(board));
}

// An absent file, a missing entry and a refused board all come back as nullopt, so the caller
// cannot tell them apart.
std::optional<Board_Save::Board> Board_Save::Read() {
  platform::SaveStore store(File());
  if (!store.FileExists()) return std::nullopt;
  const std::optional<nlohmann::json> value = store.Load(kKey, kType);
  if (!value) return std::nullopt;
  return FromJson(*value);
}
