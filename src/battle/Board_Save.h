#pragma once
// The card board as the player left it, kept beside the save in "Board.json"
// of the data folder and written with every save write, so a reload (a phone
// call, a killed tab) resumes the fight instead of dealing a new board. The
// file names the layer it belongs to; a board of another layer is ignored and
// the board is dealt as usual.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class Board_Save {
 public:
  static constexpr const char* FileName = "Board.json";

  // One card in dealing order (the first three are the top row).
  struct Card {
    int kind = 0;      // card_trigger
    int pos = 0;       // monster index
    int value = 0;     // rest per mille, attribute bonus
    bool spent = false;
    // Monster cards only.
    int monster = 0;   // monster type id
    int boss = 0;      // run-time boss mark
    int life = 0;
    std::string picture;
    std::string name;
  };
  struct Board {
    int dungeon = 0;  // the current dungeon id when it was written
    int record = 0;   // the record dungeon id then
    int load = 0;
    int clickType = 0;
    int bossCard = 0;
    int bossDungeon = 0;
    std::vector<Card> cards;
  };

  static nlohmann::json ToJson(const Board& board);
  // Nothing when the value is not a board this game writes (a missing or
  // mistyped field, a card count that is not whole rows).
  static std::optional<Board> FromJson(const nlohmann::json& value);

  // Quiet: the save file is written right after and its notice carries both.
  static bool Write(const Board& board);
  static std::optional<Board> Read();
  static std::filesystem::path File();
};
