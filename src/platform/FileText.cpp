/*
 * Reads a file in binary chunks into one string.
 */
#include "platform/FileText.h"

#include <cstdio>

namespace platform {

std::optional<std::string> FileText::Read(const std::filesystem::path& file) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) return std::nullopt;
  std::string text;
  char buffer[16384];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, n);
  // fread returns 0 both at the end and on an error; only ferror, asked before closing, tells them
  // apart.
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) return std::nullopt;
  return text;
}

}  // namespace platform
