#pragma once
// The desktop import of the authoring tables: copies them from the data
// folder's "GameConfig" into "Resources/Config/csv" and re-encodes every
// table from GBK to UTF-8 with a byte-order mark.
#include <filesystem>
#include <string>

class TableImport {
 public:
  explicit TableImport(std::filesystem::path dataFolder);

  // Empty paths mean the data folder's "GameConfig" and "Resources/Config/csv".
  // Copies every file but ".meta" ones (overwriting), sub-folders too, then
  // converts once. False when the source is missing or the destination cannot be made.
  bool CopyCsvAndChangeToUTF8(const std::string& sourcePath, const std::string& destPath);
  // Re-encodes every ".csv" below "Resources/Config/csv" and deletes the
  // ".meta" files of that folder.
  void Conversion();
  // Reads the file as GBK and writes it back in targetEncoding ("UTF-8", with
  // a byte-order mark); false (logged) when it cannot be read or decoded.
  bool ConvertFileEncoding(const std::filesystem::path& sourceFile, const std::string& targetEncoding);

 private:
  bool CopyFolder(const std::filesystem::path& source, const std::filesystem::path& dest);

  std::filesystem::path dataFolder_;
};
