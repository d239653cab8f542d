#pragma once
// Whole-file reads with C stdio: the web build stays free of iostreams.
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class FileText {
 public:
  // The file's bytes, or nullopt when it cannot be opened or read.
  static std::optional<std::string> Read(const std::filesystem::path& file);
};

}  // namespace platform
