#include "TableImport.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/Log.h"
#include "support/TempFolder.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;

std::string ReadText(const fs::path& file) { return TestFiles::ReadText(file); }

// The file and the folders on its way.
void WriteText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  TestFiles::WriteText(file, text);
}

class TableImportFixture : public testing::Test {
 protected:
  fs::path Csv() const { return data / "Resources" / "Config" / "csv"; }
  TempFolder temp{"table_import"};
  const fs::path data = temp.Path();
};

TEST_F(TableImportFixture, CopiesTablesAndReencodesEachOnceToUtf8WithBom) {
  const std::string gbk = "id,name\r\n1,\xD6\xD0\xCE\xC4\r\n";  // "中文"
  WriteText(data / "GameConfig" / "monster_type.csv", gbk);
  WriteText(data / "GameConfig" / "monster_type.csv.meta", "meta");
  WriteText(data / "GameConfig" / "sub" / "drop_type.csv", gbk);
  WriteText(Csv() / "old.csv.meta", "stale");
  LogCapture log;
  TableImport import(data);
  ASSERT_TRUE(import.CopyCsvAndChangeToUTF8("", ""));
  const std::string utf8 = "\xEF\xBB\xBFid,name\r\n1,中文\r\n";
  EXPECT_EQ(ReadText(Csv() / "monster_type.csv"), utf8);
  EXPECT_EQ(ReadText(Csv() / "sub" / "drop_type.csv"), utf8);
  EXPECT_FALSE(fs::exists(Csv() / "monster_type.csv.meta"));
  EXPECT_FALSE(fs::exists(Csv() / "old.csv.meta"));
  EXPECT_EQ(log.Texts(LogLevel::Info), std::vector<std::string>{"格式转换完成！"});
  // The authoring copy is untouched.
  EXPECT_EQ(ReadText(data / "GameConfig" / "monster_type.csv"), gbk);
}

TEST_F(TableImportFixture, MissingFoldersAreReported) {
  TableImport import(data);
  {
    LogCapture log;
    EXPECT_FALSE(import.CopyCsvAndChangeToUTF8("", ""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "源目录不存在"));
  }
  {
    LogCapture log;
    import.Conversion();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "找不到文件夹路径！"));
  }
  {
    WriteText(data / "GameConfig" / "a.csv", "x");
    WriteText(data / "blocker", "a file where the destination folder should be");
    LogCapture log;
    EXPECT_FALSE(import.CopyCsvAndChangeToUTF8((data / "GameConfig").string(), (data / "blocker" / "csv").string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "创建失败"));
  }
}

}  // namespace
