#pragma once
// Which sprites exist. C++ never decodes pictures (the front end loads them
// by path), but it must know which paths are real so that a missing picture
// shows an empty image. Read from the text resource "Manifest/sprites": a
// JSON array of extension-less paths ("UI/Item/3").
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SpriteManifest {
 public:
  static bool Exists(std::string_view path);
  // Logs a warning the first time an unknown path is asked for.
  static void WarnIfMissing(std::string_view path);
  // Every known path under a folder ("UI/Item"), sorted.
  static std::vector<std::string> List(std::string_view folder);

  // Tests and tools: add paths, or forget everything (read again on next use).
  static void Add(std::string path);
  static void Reload();
};

}  // namespace platform
