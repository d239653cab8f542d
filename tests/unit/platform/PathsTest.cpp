/*
 * Checks that the data folder follows XDG_DATA_HOME until a folder is set explicitly.
 */
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(Paths, DataFolderIsPerUserUnlessSet) {
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the pointer from getenv; the old value is put back at the
  // end for later tests.
  const std::string saved = old ? old : "";
  ::setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(platform::Paths::DataFolder(), std::filesystem::path("/tmp/xdg-test/dungeon_cards"));
  platform::Paths::SetDataFolder("/tmp/elsewhere");
  EXPECT_EQ(platform::Paths::DataFolder(), std::filesystem::path("/tmp/elsewhere"));
  // An empty path removes the override.
  platform::Paths::SetDataFolder({});
  EXPECT_EQ(platform::Paths::DataFolder(), std::filesystem::path("/tmp/xdg-test/dungeon_cards"));
  if (old) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
