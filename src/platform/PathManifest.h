#pragma once
// A set of asset paths read from a JSON array text resource, read again when
// the resources change. The sprite and sound manifests are two of these.
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class PathManifest {
 public:
  explicit PathManifest(std::string resourcePath) : resourcePath_(std::move(resourcePath)) {}

  bool Exists(std::string_view path);
  // Paths directly or deeper under folder, sorted.
  std::vector<std::string> List(std::string_view folder);
  // Paths directly in folder, as names without the folder ("Sound" -> "click").
  std::vector<std::string> Names(std::string_view folder);
  void Add(std::string path);
  void Reload();
  // True once per unknown path (so a missing path is reported only once).
  bool FirstMiss(std::string_view path);

 private:
  void Load();

  std::string resourcePath_;
  std::set<std::string, std::less<>> paths_;
  std::set<std::string, std::less<>> added_;
  std::set<std::string, std::less<>> reported_;
  unsigned revision_ = 0;
};

}  // namespace platform
