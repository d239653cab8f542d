/*
 * Binary mode keeps line ends unchanged both ways.
 */
#include "support/TestFiles.h"

#include <fstream>
#include <iterator>

std::string TestFiles::ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void TestFiles::WriteText(const std::filesystem::path& file, const std::string& text) {
  // The temporary stream closes at the end of this statement, which flushes the bytes.
  std::ofstream(file, std::ios::binary) << text;
}
