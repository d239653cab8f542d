/*
 * Looks up texts first in a map of overrides and then on disk under a root folder. Both live in
 * one static state along with a revision number, which SetRoot and the override calls raise so
 * that caches can compare it with the one they loaded at. No text is cached here: each load of a
 * file reads it again.
 */
#include "platform/Resources.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/FileText.h"

namespace platform {
namespace {

struct ResourceState {
  std::filesystem::path root =
#ifdef GAME_WEB
      "/resources";
#else
      GAME_RESOURCE_DIR;
#endif
  // The transparent comparison lets find take a string_view without building a string.
  std::map<std::string, std::string, std::less<>> overrides;
  unsigned revision = 1;
};

ResourceState& State() {
  static ResourceState state;
  return state;
}

// The order is the precedence: with x.csv and x.json both present, x gives the CSV.
constexpr const char* kTextExtensions[] = {".csv", ".json", ".xml", ".txt"};

std::optional<std::string> ReadFile(const std::filesystem::path& file) { return FileText::Read(file); }

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
  State().root = std::move(root);
  ++State().revision;
}

unsigned Resources::Revision() { return State().revision; }

const std::filesystem::path& Resources::Root() { return State().root; }

std::optional<std::string> Resources::LoadText(std::string_view path) {
  auto& state = State();
  // Keys must match exactly, so an override for "a/b.json" is not found by "a/b".
  if (auto it = state.overrides.find(path); it != state.overrides.end()) return it->second;
  const std::filesystem::path base = state.root / std::filesystem::path(path);
  std::error_code error;
  if (base.has_extension() && std::filesystem::is_regular_file(base, error)) return ReadFile(base);
  for (const char* extension : kTextExtensions) {
    std::filesystem::path file = base;
    // Appends rather than replaces, so a name with a dot such as "v1.2" is still tried as
    // "v1.2.csv".
    file += extension;
    if (std::filesystem::is_regular_file(file, error)) return ReadFile(file);
  }
  return std::nullopt;
}

// Costs as much as a load, since the text is read and dropped.
bool Resources::Exists(std::string_view path) { return LoadText(path).has_value(); }

std::vector<std::string> Resources::ListFolder(std::string_view folder) {
  auto& state = State();
  std::set<std::string> names;
  std::string prefix(folder);
  // The slash keeps "Config" from matching "ConfigOld/x".
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  for (const auto& [path, text] : state.overrides) {
    if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
        path.find('/', prefix.size()) == std::string::npos)
      names.insert(path.substr(prefix.size()));
  }
  std::error_code error;
  const std::filesystem::path dir = state.root / std::filesystem::path(folder);
  // A missing folder sets error and adds no names. The set lists x.csv and x.json once, as x.
  for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error)) names.insert(it->path().stem().string());
  }
  return {names.begin(), names.end()};
}

void Resources::Override(std::string path, std::string text) {
  State().overrides.insert_or_assign(std::move(path), std::move(text));
  ++State().revision;
}

void Resources::RemoveOverride(std::string_view path) {
  auto& overrides = State().overrides;
  if (auto it = overrides.find(path); it != overrides.end()) overrides.erase(it);
  ++State().revision;
}

void Resources::ClearOverrides() {
  State().overrides.clear();
  ++State().revision;
}

}  // namespace platform
