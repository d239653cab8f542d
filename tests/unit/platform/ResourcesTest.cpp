/*
 * Checks how texts and sprite paths are looked up, using a temporary folder of tiny files as the
 * resource root. The root and the overrides are static state shared by the whole process, so the
 * fixture remembers the old root and puts it back after each test. Overrides stand in front of the
 * files and also supply the sprite manifest. A last test, outside the fixture, covers the log
 * capture that the others use.
 */
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/Log.h"
#include "platform/SpriteManifest.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::Resources;

class ResourcesTest : public testing::Test {
 protected:
  ResourcesTest() {
    Write("Config/csv/monster.csv", "id,name\r\n");
    Write("Config/csv/monster.txt", "not this one");
    Write("Config/xml/Config.xml", "<ROOT/>");
    Write("Config/csv/level.csv", "lv\r\n");
    Write("Sound/Clicked.wav", "RIFF");
    // Must be read before SetRoot replaces it, or the destructor would restore the temporary
    // folder.
    saved = Resources::Root();
    Resources::SetRoot(root);
  }
  ~ResourcesTest() override {
    Resources::ClearOverrides();
    Resources::SetRoot(saved);
  }
  void Write(const std::string& path, const std::string& text) {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path, std::ios::binary) << text;
  }
  // Declared before root because members are initialised in declaration order and root takes its
  // path from here.
  TempFolder folder_{"resources"};
  const fs::path root = folder_.Path();
  fs::path saved;
};

TEST_F(ResourcesTest, TextsByExtensionlessPathWithOverridesInFront) {
  EXPECT_EQ(Resources::LoadText("Config/csv/monster"), "id,name\r\n");  // .csv before .txt, bytes kept
  EXPECT_EQ(Resources::LoadText("Config/xml/Config"), "<ROOT/>");
  EXPECT_EQ(Resources::LoadText("Config/csv/monster.txt"), "not this one");
  EXPECT_FALSE(Resources::LoadText("Config/csv/none"));
  EXPECT_FALSE(Resources::Exists("Config/csv"));  // a folder is no text

  // Only a change in the revision is checked, not by how much it moves.
  const unsigned before = Resources::Revision();
  Resources::Override("Config/csv/monster", "fixture");
  EXPECT_NE(Resources::Revision(), before);
  EXPECT_EQ(Resources::LoadText("Config/csv/monster"), "fixture");
  Resources::RemoveOverride("Config/csv/monster");
  EXPECT_EQ(Resources::LoadText("Config/csv/monster"), "id,name\r\n");
}

TEST_F(ResourcesTest, FolderListingMergesFilesAndOverrides) {
  Resources::Override("Config/csv/extra", "x");
  Resources::Override("Config/csv/deeper/skip", "x");
  // Names come back sorted and without extension. monster.csv and monster.txt merge into one
  // entry, the override adds extra, and deeper/skip is left out because it lies in a subfolder.
  EXPECT_EQ(Resources::ListFolder("Config/csv"), (std::vector<std::string>{"extra", "level", "monster"}));
  EXPECT_EQ(Resources::ListFolder("Sound/"), std::vector<std::string>{"Clicked"});
  EXPECT_TRUE(Resources::ListFolder("Nope").empty());
}

TEST_F(ResourcesTest, SpriteManifestKnowsWhatExistsAndReportsAMissingPathOnce) {
  Resources::Override("Manifest/sprites", R"(["UI/Item/3", "UI/Item/10", "UI/Skill/4004"])");
  platform::LogCapture log;
  EXPECT_TRUE(platform::SpriteManifest::Exists("UI/Item/3"));
  EXPECT_FALSE(platform::SpriteManifest::Exists("UI/Item/4"));
  // The order is that of text, not of numbers, so 10 comes before 3.
  EXPECT_EQ(platform::SpriteManifest::List("UI/Item"), (std::vector<std::string>{"UI/Item/10", "UI/Item/3"}));
  platform::SpriteManifest::WarnIfMissing("UI/Item/4");
  platform::SpriteManifest::WarnIfMissing("UI/Item/4");
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u);
  // Replacing the override makes the manifest load again. A text that cannot be parsed leaves no
  // known sprites, so a path that existed a moment ago is now missing, and an error names the
  // manifest.
  Resources::Override("Manifest/sprites", "{broken");
  EXPECT_FALSE(platform::SpriteManifest::Exists("UI/Item/3"));
  EXPECT_TRUE(log.ContainsSubstring(platform::LogLevel::Error, "Manifest/sprites"));
}

TEST(LogTest, CaptureKeepsExactUtf8TextsAndLevels) {
  platform::LogCapture outer;
  {
    platform::LogCapture inner;
    platform::Log::Error("Canvas can find！");
    platform::Log::Debug("配置表读取完成");
    EXPECT_TRUE(inner.Contains(platform::LogLevel::Error, "Canvas can find！"));
    EXPECT_TRUE(inner.Contains(platform::LogLevel::Debug, "配置表读取完成"));
    EXPECT_FALSE(inner.Contains(platform::LogLevel::Warning, "配置表读取完成"));
  }
  platform::Log::Warning("after");
  // Captures nest: the outer one also received the two entries logged while the inner one was
  // alive, and the warning makes three.
  EXPECT_EQ(outer.Entries().size(), 3u);
  EXPECT_EQ(outer.Texts(platform::LogLevel::Warning), std::vector<std::string>{"after"});
}

}  // namespace
