#pragma once
// An empty folder of its own under the system's temporary folder, removed
// (with everything in it) when the object goes.
#include <filesystem>
#include <string>

class TempFolder {
 public:
  // "<name>_<process id>"; whatever an earlier run left there is removed first.
  explicit TempFolder(const std::string& name);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};
