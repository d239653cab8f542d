#pragma once
// Whole files as bytes, for tests that look at or damage what the game wrote.
#include <filesystem>
#include <string>

class TestFiles {
 public:
  // The file's bytes; "" when it cannot be read.
  static std::string ReadText(const std::filesystem::path& file);
  // Replaces the file with exactly these bytes.
  static void WriteText(const std::filesystem::path& file, const std::string& text);
};
