#pragma once
// The player's data folder, where the save file lives: natively a per-user
// data directory ($XDG_DATA_HOME/dungeon_cards, else ~/.local/share/dungeon_cards),
// on the web the persistent mount "/save". Tests and tools may set another.
#include <filesystem>

namespace platform {

class Paths {
 public:
  static std::filesystem::path DataFolder();
  // An empty path goes back to the default.
  static void SetDataFolder(std::filesystem::path folder);
};

}  // namespace platform
