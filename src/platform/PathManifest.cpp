/*
 * Keeps a sorted set of paths in step with a JSON resource. Queries and Add go through Load, which
 * does nothing while the resource revision is unchanged. Paths added by code are held in a second
 * set as well, so a re-read can put them back.
 */
#include "platform/PathManifest.h"

#include <nlohmann/json.hpp>

#include "platform/JsonFields.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace platform {

void PathManifest::Load() {
  if (revision_ == Resources::Revision()) return;
  revision_ = Resources::Revision();
  // The revision is already stored, so after a missing or malformed manifest only the added paths
  // remain until the revision changes.
  paths_ = added_;
  const auto text = Resources::LoadText(resourcePath_);
  if (!text) return;
  const nlohmann::json list = JsonFields::Parse(*text);
  if (!list.is_array()) {
    Log::Error("manifest \"" + resourcePath_ + "\" is not a JSON array of paths");
    return;
  }
  for (const auto& entry : list)
    if (entry.is_string()) paths_.insert(entry.get<std::string>());
}

bool PathManifest::Exists(std::string_view path) {
  Load();
  return paths_.find(path) != paths_.end();
}

std::vector<std::string> PathManifest::List(std::string_view folder) {
  Load();
  std::string prefix(folder);
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  std::vector<std::string> out;
  // Sorted order keeps paths with one prefix adjacent. The trailing slash stops "Sound" from
  // matching "Sounds/a".
  for (auto it = paths_.lower_bound(prefix); it != paths_.end() && it->compare(0, prefix.size(), prefix) == 0; ++it)
    out.push_back(*it);
  return out;
}

std::vector<std::string> PathManifest::Names(std::string_view folder) {
  std::string prefix(folder);
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  std::vector<std::string> out;
  // For "Sound" the prefix is "Sound/", so "Sound/click" gives "click" and "Sound/ui/click" is
  // dropped.
  for (const std::string& path : List(folder))
    if (path.find('/', prefix.size()) == std::string::npos) out.push_back(path.substr(prefix.size()));
  return out;
}

void PathManifest::Add(std::string path) {
  Load();
  paths_.insert(path);
  added_.insert(std::move(path));
}

void PathManifest::Reload() {
  added_.clear();
  reported_.clear();
  revision_ = 0;
}

bool PathManifest::FirstMiss(std::string_view path) {
  if (Exists(path)) return false;
  return reported_.emplace(path).second;
}

}  // namespace platform
