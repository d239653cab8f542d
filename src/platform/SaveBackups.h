#pragma once
// Rolling copies of a save, by time, in their own folder beside it
// ("<data>/backups/<prefix>-YYYYMMDD-HHMMSS.json"). Each copy is written
// whole (temp file, then renamed) and the folder is pruned after every add:
// the newest few are kept whatever their age, then the newest of each of the
// last days, all within a byte budget. What a copy holds is the caller's.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DateTime.h"

namespace platform {

class SaveBackups {
 public:
  struct Policy {
    int newest = 3;                         // kept whatever their age
    int days = 7;                           // plus the newest copy of each of these last days
    std::size_t maxBytes = 4u * 1024 * 1024;  // all copies together
  };
  struct Entry {
    std::filesystem::path file;
    DateTime taken;  // local time, from the name
    std::uintmax_t bytes = 0;
  };

  SaveBackups(std::filesystem::path folder, std::string prefix);
  SaveBackups(std::filesystem::path folder, std::string prefix, Policy policy);

  const std::filesystem::path& Folder() const { return folder_; }

  // Writes a new copy taken at `now` (local time), then prunes with `now` as
  // today. The path written, or nullopt when it could not be written.
  std::optional<std::filesystem::path> Add(std::string_view text, DateTime now);
  // Newest first.
  std::vector<Entry> List() const;
  std::optional<std::string> Read(const std::filesystem::path& file) const;
  // Deletes what the policy no longer keeps.
  void Prune(DateTime now);

 private:
  std::optional<DateTime> StampOf(const std::filesystem::path& file) const;

  std::filesystem::path folder_;
  std::string prefix_;
  Policy policy_;
};

}  // namespace platform
