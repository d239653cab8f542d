/*
 * Forwards each sprite query or change to one shared PathManifest, so what Add or Reload does
 * through one caller affects the lookups of the others.
 */
#include "platform/SpriteManifest.h"

#include "platform/Log.h"
#include "platform/PathManifest.h"

namespace platform {
namespace {
PathManifest& Sprites() {
  // Built on the first call, so no static initialisation order is involved.
  static PathManifest manifest("Manifest/sprites");
  return manifest;
}
}  // namespace

bool SpriteManifest::Exists(std::string_view path) { return Sprites().Exists(path); }

void SpriteManifest::WarnIfMissing(std::string_view path) {
  if (Sprites().FirstMiss(path)) Log::Warning("sprite not found: " + std::string(path));
}

std::vector<std::string> SpriteManifest::List(std::string_view folder) { return Sprites().List(folder); }

void SpriteManifest::Add(std::string path) { Sprites().Add(std::move(path)); }

void SpriteManifest::Reload() { Sprites().Reload(); }

}  // namespace platform
