/*
 * Imports tables in two passes: a recursive copy of the source tree, then a walk over the data
 * folder's csv folder that rewrites each table in place as UTF-8. The copy must finish first,
 * because conversion assumes GBK input and does not detect a table already converted. A missing
 * source or an uncreatable destination stops the import, while a single file that cannot be copied
 * or decoded is logged and the rest go on.
 */
#include "TableImport.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/Log.h"
#include "platform/TextEncoding.h"

namespace fs = std::filesystem;

namespace {

// The length test comes first because the sizes are unsigned: a shorter text would make the
// subtraction wrap to a huge offset.
bool EndsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

TableImport::TableImport(fs::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

bool TableImport::CopyCsvAndChangeToUTF8(const std::string& sourcePath, const std::string& destPath) {
  fs::path source = sourcePath;
  fs::path dest = destPath;
  // One empty path is enough to replace both with the defaults; a given path is not combined with
  // a default one.
  if (sourcePath.empty() || destPath.empty()) {
    source = dataFolder_ / "GameConfig";
    dest = dataFolder_ / "Resources" / "Config" / "csv";
  }
  if (!CopyFolder(source, dest)) return false;
  // Once, after the whole tree is copied: converting a table twice would
  // read its UTF-8 as GBK and garble it.
  Conversion();
  return true;
}

// Calls itself for each sub-folder, so every level checks its source and creates its own
// destination. A failure below ends the whole copy, and files already copied stay in place.
bool TableImport::CopyFolder(const fs::path& source, const fs::path& dest) {
  std::error_code error;
  if (!fs::is_directory(source, error)) {
    platform::Log::Error("源目录不存在");
    return false;
  }
  if (!fs::is_directory(dest, error)) {
    fs::create_directories(dest, error);
    if (error || !fs::is_directory(dest)) {
      platform::Log::Error("创建失败");
      return false;
    }
  }
  for (const auto& entry : fs::directory_iterator(source, error)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory(error)) {
      if (!CopyFolder(entry.path(), dest / name)) return false;
    } else if (entry.is_regular_file(error) && !EndsWith(name, ".meta")) {
      // Overwriting also makes a repeated import work: the converted table from the last run is
      // replaced by the GBK original before conversion reads it again.
      fs::copy_file(entry.path(), dest / name, fs::copy_options::overwrite_existing, error);
      if (error) platform::Log::Error("Could not copy " + entry.path().string() + ": " + error.message());
    }
  }
  return true;
}

void TableImport::Conversion() {
  const fs::path folder = dataFolder_ / "Resources" / "Config" / "csv";
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    platform::Log::Error("找不到文件夹路径！");
    return;
  }
  for (const auto& entry : fs::recursive_directory_iterator(folder, error))
    if (entry.is_regular_file(error) && entry.path().extension() == ".csv") ConvertFileEncoding(entry.path(), "UTF-8");
  platform::Log::Info("格式转换完成！");
  // Unlike the conversion walk above, this one does not descend, so ".meta" files in sub-folders
  // are left alone.
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (entry.is_regular_file(error) && EndsWith(entry.path().filename().string(), ".meta"))
      fs::remove(entry.path(), error);
}

bool TableImport::ConvertFileEncoding(const fs::path& sourceFile, const std::string& targetEncoding) {
  std::ifstream in(sourceFile, std::ios::binary);
  if (!in) {
    platform::Log::Error("Could not read " + sourceFile.string());
    return false;
  }
  std::stringstream bytes;
  bytes << in.rdbuf();
  in.close();
  if (targetEncoding != "UTF-8") {
    platform::Log::Error("Only UTF-8 is written, not " + targetEncoding);
    return false;
  }
  // The whole file is decoded in memory before it is opened for writing. Opening truncates it, so
  // a decoding failure after that point would lose the table.
  const auto text = platform::TextEncoding::ToUtf8(bytes.str(), "GBK");
  if (!text) {
    platform::Log::Error("Not GBK text, left as it is: " + sourceFile.string());
    return false;
  }
  std::ofstream out(sourceFile, std::ios::binary | std::ios::trunc);
  out << platform::TextEncoding::Utf8Bom << *text;
  out.close();
  // Checked after close() because buffered bytes may only reach the disk there, and a full disk
  // would show up no earlier.
  if (!out) {
    platform::Log::Error("Could not write " + sourceFile.string());
    return false;
  }
  return true;
}
