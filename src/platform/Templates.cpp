#include "platform/Templates.h"

#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Behaviour.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/JsonFields.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Resources.h"

namespace platform {
namespace {

using nlohmann::json;

// Finds where a syntax error is without exceptions: a SAX reader that keeps
// nothing but the error's byte offset.
struct ErrorLocator {
  std::size_t position = 0;
  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(json::number_integer_t) { return true; }
  bool number_unsigned(json::number_unsigned_t) { return true; }
  bool number_float(json::number_float_t, const json::string_t&) { return true; }
  bool string(json::string_t&) { return true; }
  bool binary(json::binary_t&) { return true; }
  bool start_object(std::size_t) { return true; }
  bool key(json::string_t&) { return true; }
  bool end_object() { return true; }
  bool start_array(std::size_t) { return true; }
  bool end_array() { return true; }
  template <typename Error>
  bool parse_error(std::size_t at, const std::string&, const Error&) {
    position = at;
    return false;
  }
};

std::string Where(std::string_view text, std::size_t position) {
  int line = 1;
  int column = 1;
  for (std::size_t i = 0; i + 1 < position && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

struct Cached {
  unsigned revision = 0;
  std::shared_ptr<const json> doc;
};

std::map<std::string, Cached, std::less<>>& Cache() {
  static std::map<std::string, Cached, std::less<>> cache;
  return cache;
}

std::string FileName(std::string_view path) { return std::string(path) + ".json"; }

// Parsed JSON of a resource. Only good files are cached, so a missing or
// broken one is reported at every use.
std::shared_ptr<const json> LoadJson(std::string_view path, const std::string& missingPrefix) {
  auto& cache = Cache();
  auto it = cache.find(path);
  if (it != cache.end() && it->second.revision == Resources::Revision()) return it->second.doc;
  const auto text = Resources::LoadText(path);
  if (!text) {
    Log::Error(missingPrefix + "template not found: " + std::string(path));
    return nullptr;
  }
  json doc = json::parse(*text, nullptr, false);
  if (doc.is_discarded()) {
    ErrorLocator locator;
    json::sax_parse(*text, &locator);
    Log::Error(FileName(path) + ": not valid JSON (" + Where(*text, locator.position) + ")");
    return nullptr;
  }
  Cached entry{Resources::Revision(), std::make_shared<const json>(std::move(doc))};
  cache.insert_or_assign(std::string(path), entry);
  return entry.doc;
}

std::string Escape(std::string_view key) {
  std::string out;
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

// The pointer of target inside root, when it is there (looked for only a
// sane depth down; deeper values are reported at the component).
bool Locate(const json& root, const json* target, std::string& pointer, int depth = 0) {
  if (&root == target) return true;
  if (depth > 64) return false;
  if (root.is_object()) {
    for (auto it = root.begin(); it != root.end(); ++it) {
      const std::size_t keep = pointer.size();
      pointer += '/';
      pointer += Escape(it.key());
      if (Locate(it.value(), target, pointer, depth + 1)) return true;
      pointer.resize(keep);
    }
  } else if (root.is_array()) {
    for (std::size_t i = 0; i < root.size(); ++i) {
      const std::size_t keep = pointer.size();
      pointer += '/';
      pointer += std::to_string(i);
      if (Locate(root[i], target, pointer, depth + 1)) return true;
      pointer.resize(keep);
    }
  }
  return false;
}

class Builder {
 public:
  explicit Builder(std::string source) { files_.push_back(std::move(source)); }

  std::shared_ptr<Node> BuildNode(const json& j, const std::string& pointer, std::string_view defaultName) {
    if (!j.is_object()) {
      Error(pointer, "a node must be a JSON object");
      return nullptr;
    }
    // Far deeper than any screen; stops a broken file from exhausting the stack.
    if (depth_ >= kMaxDepth) {
      Error(pointer, "nodes nested more than " + std::to_string(kMaxDepth) + " deep");
      return nullptr;
    }
    ++depth_;
    auto node = BuildNodeFields(j, pointer, defaultName);
    --depth_;
    return node;
  }

 private:
  std::shared_ptr<Node> BuildNodeFields(const json& j, const std::string& pointer, std::string_view defaultName) {
    std::shared_ptr<Node> node;
    if (const auto* t = JsonFields::Find(j, "template")) {
      if (!t->is_string()) Error(pointer + "/template", "must be a template path");
      else node = BuildNested(t->get<std::string>(), pointer + "/template");
    }
    if (!node) node = Node::CreateDetached(std::string(defaultName));
    ReadNodeFields(*node, j, pointer);
    if (const auto* list = JsonFields::Find(j, "components")) {
      if (!list->is_array()) {
        Error(pointer + "/components", "must be an array");
      } else {
        for (std::size_t i = 0; i < list->size(); ++i)
          AddComponent(*node, (*list)[i], pointer + "/components/" + std::to_string(i));
      }
    }
    if (const auto* list = JsonFields::Find(j, "children")) {
      if (!list->is_array()) {
        Error(pointer + "/children", "must be an array");
      } else {
        for (std::size_t i = 0; i < list->size(); ++i) {
          auto child = BuildNode((*list)[i], pointer + "/children/" + std::to_string(i), "Node");
          if (child) child->SetParent(node.get());
        }
      }
    }
    return node;
  }

 public:
  // A whole template file, named by its resource path.
  std::shared_ptr<Node> BuildFile(std::string_view path, const std::string& missingPrefix) {
    for (const std::string& open : open_)
      if (open == path) {
        Log::Error(missingPrefix + "template includes itself: " + std::string(path));
        return nullptr;
      }
    const auto doc = LoadJson(path, missingPrefix);
    if (!doc) return nullptr;
    open_.emplace_back(path);
    files_.push_back(FileName(path));
    const std::size_t slash = path.rfind('/');
    auto node = BuildNode(*doc, "", slash == std::string_view::npos ? path : path.substr(slash + 1));
    files_.pop_back();
    open_.pop_back();
    return node;
  }

 private:
  std::shared_ptr<Node> BuildNested(const std::string& path, const std::string& pointer) {
    return BuildFile(path, files_.back() + " at \"" + pointer + "\": ");
  }

  void Error(const std::string& pointer, std::string_view what) {
    Log::Error(files_.back() + " at \"" + pointer + "\": " + std::string(what));
  }

  void Check(bool ok, const std::string& pointer, std::string_view key, std::string_view what) {
    if (!ok) Error(pointer + "/" + Escape(key), what);
  }

  void ReadNodeFields(Node& node, const json& j, const std::string& pointer) {
    std::string text;
    if (JsonFields::Find(j, "name")) {
      const bool ok = JsonFields::Read(j, "name", text);
      Check(ok, pointer, "name", "must be a string");
      if (ok) node.SetName(text);
    }
    if (JsonFields::Find(j, "tag")) {
      text.clear();
      const bool ok = JsonFields::Read(j, "tag", text);
      Check(ok, pointer, "tag", "must be a string");
      if (ok) node.SetTag(text);
    }
    bool flag = node.ActiveSelf();
    Check(JsonFields::Read(j, "active", flag), pointer, "active", "must be true or false");
    node.SetActive(flag);
    flag = node.ClipsChildren();
    Check(JsonFields::Read(j, "clip", flag), pointer, "clip", "must be true or false");
    node.SetClipsChildren(flag);
    Vec3 v = node.LocalPosition();
    Check(JsonFields::Read(j, "pos", v), pointer, "pos", "must be [x, y] or [x, y, z]");
    node.SetLocalPosition(v);
    v = node.LocalScale();
    Check(JsonFields::Read(j, "scale", v), pointer, "scale", "must be [x, y] or [x, y, z]");
    node.SetLocalScale(v);
    Vec2 size = node.Size();
    Check(JsonFields::Read(j, "size", size), pointer, "size", "must be [w, h]");
    node.SetSize(size);
  }

  void AddComponent(Node& node, const json& entry, const std::string& pointer) {
    if (!entry.is_object()) {
      Error(pointer, "a component must be a JSON object");
      return;
    }
    std::string type;
    if (!JsonFields::Read(entry, "type", type) || type.empty()) {
      Error(pointer + "/type", "a component needs a type name");
      return;
    }
    std::unique_ptr<Component> component = ComponentRegistry::Create(type);
    if (!component) {
      Error(pointer, "unknown component type \"" + type + "\"");
      return;
    }
    if (auto* b = dynamic_cast<Behaviour*>(component.get())) {
      bool enabled = true;
      Check(JsonFields::Read(entry, "enabled", enabled), pointer, "enabled", "must be true or false");
      b->SetEnabled(enabled);
    }
    Component* attached = node.Attach(std::move(component));
    // Fields of the wrong type are reported with their place in the file.
    auto previous = JsonFields::CurrentBadFieldReporter();
    JsonFields::SetBadFieldReporter([&](const json& object, std::string_view key) {
      std::string at = pointer;
      Locate(entry, &object, at);
      Error(at + "/" + Escape(key), "has the wrong type for " + type);
    });
    attached->ReadProperties(entry);
    JsonFields::SetBadFieldReporter(std::move(previous));
  }

  static constexpr int kMaxDepth = 64;
  int depth_ = 0;
  std::vector<std::string> files_;  // innermost file last, for messages
  std::vector<std::string> open_;   // template paths being built, against cycles
};

}  // namespace

Node* Templates::Instantiate(std::string_view path, Node* parent) {
  if (!parent) parent = Engine::Root();
  if (parent->IsDestroyed()) {
    Log::Error("Instantiate: the parent of " + std::string(path) + " is destroyed");
    return nullptr;
  }
  Builder builder(FileName(path));
  std::shared_ptr<Node> node = builder.BuildFile(path, "");
  if (!node) return nullptr;
  // Attached last, so every Awake sees the whole tree.
  node->SetParent(parent);
  return node.get();
}

std::shared_ptr<Node> Templates::BuildDetached(const nlohmann::json& description, std::string_view source,
                                               std::string_view pointer) {
  Builder builder{std::string(source)};
  return builder.BuildNode(description, std::string(pointer), "Node");
}

void Templates::ClearCache() { Cache().clear(); }

}  // namespace platform
