#pragma once
// Looks over an authoring folder before anything is copied, so a file that is
// not a table never lands among the game's resources.
#include <filesystem>
#include <optional>
#include <string>

class TableSourceCheck {
 public:
  // The first problem found, as "path: what is wrong", or nothing when every
  // ".csv" below the folder reads as a GBK table: rows ending in CR LF, a header
  // of column names, and as many cells in each row as the header has.
  static std::optional<std::string> FirstProblem(const std::filesystem::path& sourceFolder);

  // The same check of one file's bytes; `where` names it in the answer.
  static std::optional<std::string> TableProblem(const std::string& bytes, const std::string& where);
};
