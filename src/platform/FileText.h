#pragma once
// Whole-file reads without iostreams (the web build stays free of them).
// Only a plain file is read: a device, a pipe or a folder under the name is
// refused without waiting on it, and so is a file above the size limit.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class FileText {
 public:
  // Above any file the game reads or writes (saves, backups, tables).
  static constexpr std::size_t MaxBytes = 64 * 1024 * 1024;

  // The file's bytes, or nullopt when it cannot be opened or read, is not a
  // regular file (after links) or is larger than `maxBytes`.
  static std::optional<std::string> Read(const std::filesystem::path& file, std::size_t maxBytes = MaxBytes);
};

}  // namespace platform
