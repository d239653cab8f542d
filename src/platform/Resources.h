#pragma once
// Text resources by extension-less path ("Config/csv/monster_type"), read from
// the resource folder natively and from the packed file system on the web.
// Tests may put fixture texts in front of the files.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Resources {
 public:
  // The folder that holds Config/, Prefabs/, Scenes/, ...
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& Root();

  // Text of the first existing file among path + .csv, .json, .xml, .txt
  // (or the path itself when it already has an extension); nullopt when none.
  static std::optional<std::string> LoadText(std::string_view path);
  static bool Exists(std::string_view path);
  // Extension-less names of the files directly in a folder, sorted.
  static std::vector<std::string> ListFolder(std::string_view folder);

  // An in-memory text that wins over the file of the same path.
  static void Override(std::string path, std::string text);
  static void RemoveOverride(std::string_view path);
  static void ClearOverrides();

  // Goes up whenever the root or an override changes, so caches of parsed
  // resources know when to read again.
  static unsigned Revision();
};

}  // namespace platform
