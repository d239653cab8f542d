/*
 * Tests the reader of tables whose marked columns hold the difference to the row above instead of
 * the value. Small texts cover the adding up, the pass-through of unmarked text and the refusals
 * with their exact messages. The last test runs the Python pack tool on the game's own resources
 * and compares every table file cell by cell.
 */
#include "core/Table_Steps.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Data_LoadCSV.h"
#include "support/TempFolder.h"

namespace {

// Binary mode keeps the \r\n line ends as they are on disk. A file that cannot be opened reads as
// empty text.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Table_Steps, AddsTheStepsOfTheNamedColumnsUp) {
  std::string error;
  // Columns 0 and 2 are summed downwards: 9000, 9000+1=9001, 9001+1=9002, and -5, -5+10=5, 5-7=-2.
  // Column 1 and the header pass through unchanged.
  const auto table = Table_Steps::Read("#steps 0 2\r\nid,name,n\r\n9000,a,-5\r\n1,b,10\r\n1,c,-7\r\n", &error);
  ASSERT_TRUE(table) << error;
  EXPECT_EQ(*table, (CsvTable{{"id", "name", "n"}, {"9000", "a", "-5"}, {"9001", "b", "5"}, {"9002", "c", "-2"}}));
}

TEST(Table_Steps, ReadsATableWithoutTheMarkerAsItStands) {
  const std::string text = "id,v\r\n1,\"x,y\"\r\n#steps 0\r\n";
  // The marker counts only at the start of the text; on the third line it is an ordinary cell.
  EXPECT_EQ(Table_Steps::Read(text, nullptr), Data_LoadCSV::CsvToList(text));
}

TEST(Table_Steps, RefusesWhatItCannotAddUp) {
  // Rows in the messages count from 1, with the header as row 1 and the steps line left out;
  // columns count from 0.
  const struct {
    const char* text;
    const char* why;
  } cases[] = {
      {"#steps 0", "the steps line has no end"},
      {"#steps x\r\nid\r\n1\r\n", "the steps line names no column: \"x\""},
      {"#steps 0  1\r\nid,v\r\n1,2\r\n", "the steps line names no column: \"\""},
      {"#steps 1\r\nid,v\r\n1,2\r\n3\r\n", "row 3 has no column 1"},
      {"#steps 0\r\nid\r\n1\r\n+1\r\n", "row 3 column 0 is no step: \"+1\""},
      {"#steps 0\r\nid\r\n1\r\n\r\n", "row 3 column 0 is no step: \"\""},
      {"#steps 0\r\nid\r\n9223372036854775807\r\n1\r\n", "row 3 column 0 leaves the number range"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Table_Steps::Read(c.text, &error)) << c.text;
    EXPECT_EQ(error, c.why) << c.text;
  }
}

// The pack tool's steps, read back by the game, are the cells of every table file.
TEST(Table_Steps, ThePackedTablesReadAsTheirFiles) {
  const std::filesystem::path resources = GAME_RESOURCE_DIR;
  const std::filesystem::path tool = resources.parent_path() / "apps" / "web" / "pack_resources.py";
  TempFolder out("table_steps_pack");
  const std::string command =
      "python3 \"" + tool.string() + "\" --res \"" + resources.string() + "\" --out \"" + (out.Path() / "pack").string() + "\"";
  // A failed run has to stop here, or the loop would read missing files as empty texts.
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  int stepped = 0;
  for (const auto& entry : std::filesystem::directory_iterator(resources / "Config" / "csv")) {
    const std::string packed = ReadFile(out.Path() / "pack" / "Config" / "csv" / entry.path().filename());
    if (packed.starts_with(Table_Steps::kMarker)) ++stepped;
    std::string error;
    const auto table = Table_Steps::Read(packed, &error);
    ASSERT_TRUE(table) << entry.path() << ": " << error;
    EXPECT_EQ(*table, Data_LoadCSV::CsvToList(ReadFile(entry.path()))) << entry.path();
  }
  // The layer table at least counts up: were nothing stepped, this would prove nothing.
  EXPECT_TRUE(ReadFile(out.Path() / "pack" / "Config" / "csv" / "dungeon_type.csv").starts_with(Table_Steps::kMarker));
  EXPECT_GT(stepped, 1);
}

}  // namespace
