/*
 * Chooses the player's data folder: one given to SetDataFolder wins, otherwise the default is
 * worked out anew on each call. The folder is only named here, not created.
 */
#include "platform/Paths.h"

#include <cstdlib>

namespace platform {
namespace {

std::filesystem::path& Override() {
  static std::filesystem::path folder;
  return folder;
}

std::filesystem::path DefaultFolder() {
#ifdef GAME_WEB
  return "/save";
#else
  constexpr const char* kGame = "dungeon_cards";
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / kGame;
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / kGame;
  return std::filesystem::path(".") / kGame;
#endif
}

}  // namespace

std::filesystem::path Paths::DataFolder() {
  const auto& folder = Override();
  return folder.empty() ? DefaultFolder() : folder;
}

void Paths::SetDataFolder(std::filesystem::path folder) { Override() = std::move(folder); }

}  // namespace platform
