#include "platform/Templates.h"

#include <map>
#include <optional>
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

std::string FileName(std::string_view path) { return std::string(path) + ".json"; }

// Parsed JSON of a resource, or nullptr (and an error log).
std::shared_ptr<const json> LoadJson(std::string_view path, const std::string& missingPrefix) {
  const auto text = Resources::LoadText(path);
  if (!text) {
    Log::Error(missingPrefix + "template not found: " + std::string(path));
    return nullptr;
  }
  json doc = JsonFields::Parse(*text);
  if (doc.is_discarded()) {
    ErrorLocator locator;
    json::sax_parse(*text, &locator);
    Log::Error(FileName(path) + ": not valid JSON (" + Where(*text, locator.position) + ")");
    return nullptr;
  }
  return std::make_shared<const json>(std::move(doc));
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

std::string Message(const std::string& file, const std::string& pointer, std::string_view what) {
  return file + " at \"" + pointer + "\": " + std::string(what);
}

// Far deeper than any screen; stops a broken file from exhausting the stack.
constexpr int kMaxDepth = 64;

// A vector field of a node as the template gives it: only the parts it names.
struct PartialVector {
  std::optional<float> x, y, z;
  Vec3 Over(Vec3 v) const { return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)}; }
  Vec2 Over(Vec2 v) const { return {x.value_or(v.x), y.value_or(v.y)}; }
};

// A component entry read once: its type's factory found, its errors worded.
struct PreparedComponent {
  std::string pointer;
  std::string error;  // logged in place of the component, when set
  std::string type;
  const ComponentRegistry::Factory* factory = nullptr;
  const json* entry = nullptr;
  bool enabled = true;
  std::string enabledError;  // logged for behaviours only
  // Filled by the first build; ReadProperties finds its members from it later.
  mutable JsonFields::LookupTape tape;
};

// A node read once: every field checked and converted, every error worded.
// Building it again only sets values; nested templates are looked up by path.
struct PreparedNode {
  std::string pointer;
  std::string error;  // not a node: logged in place of it, when set
  std::string templateError;
  std::string templatePath;  // empty when the node names no template
  std::string templatePrefix;
  std::optional<std::string> name, tag;
  std::optional<bool> active, clip;
  PartialVector pos, scale, size;
  std::vector<std::string> fieldErrors;
  std::string componentsError;
  std::vector<PreparedComponent> components;
  std::string childrenError;
  std::vector<PreparedNode> children;
};

struct PreparedFile {
  unsigned resourceRevision = 0;
  unsigned registryRevision = 0;
  std::shared_ptr<const json> doc;  // the entries point into it
  std::string fileName;
  std::string defaultName;
  PreparedNode root;
};

std::map<std::string, std::shared_ptr<const PreparedFile>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const PreparedFile>, std::less<>> cache;
  return cache;
}

class Preparer {
 public:
  explicit Preparer(const std::string& file) : file_(file) {}

  PreparedNode PrepareNode(const json& j, const std::string& pointer, int depth) {
    PreparedNode p;
    p.pointer = pointer;
    if (!j.is_object()) {
      p.error = Message(file_, pointer, "a node must be a JSON object");
      return p;
    }
    // A node this deep is always refused when built, whatever includes it.
    if (depth >= kMaxDepth) return p;
    if (const auto* t = JsonFields::Find(j, "template")) {
      if (!t->is_string()) {
        p.templateError = Message(file_, pointer + "/template", "must be a template path");
      } else {
        p.templatePath = t->get<std::string>();
        p.templatePrefix = file_ + " at \"" + pointer + "/template\": ";
      }
    }
    Fields(p, j);
    if (const auto* list = JsonFields::Find(j, "components")) {
      if (!list->is_array()) {
        p.componentsError = Message(file_, pointer + "/components", "must be an array");
      } else {
        for (std::size_t i = 0; i < list->size(); ++i)
          p.components.push_back(PrepareComponent((*list)[i], pointer + "/components/" + std::to_string(i)));
      }
    }
    if (const auto* list = JsonFields::Find(j, "children")) {
      if (!list->is_array()) {
        p.childrenError = Message(file_, pointer + "/children", "must be an array");
      } else {
        for (std::size_t i = 0; i < list->size(); ++i)
          p.children.push_back(PrepareNode((*list)[i], pointer + "/children/" + std::to_string(i), depth + 1));
      }
    }
    return p;
  }

 private:
  void Check(PreparedNode& p, bool ok, std::string_view key, std::string_view what) {
    if (!ok) p.fieldErrors.push_back(Message(file_, p.pointer + "/" + Escape(key), what));
  }

  void Fields(PreparedNode& p, const json& j) {
    std::string text;
    if (JsonFields::Find(j, "name")) {
      const bool ok = JsonFields::Read(j, "name", text);
      Check(p, ok, "name", "must be a string");
      if (ok) p.name = text;
    }
    if (JsonFields::Find(j, "tag")) {
      text.clear();
      const bool ok = JsonFields::Read(j, "tag", text);
      Check(p, ok, "tag", "must be a string");
      if (ok) p.tag = text;
    }
    Flag(p, j, "active", p.active);
    Flag(p, j, "clip", p.clip);
    Vector3(p, j, "pos", p.pos);
    Vector3(p, j, "scale", p.scale);
    Vec2 size{};
    const bool ok = JsonFields::Read(j, "size", size);
    Check(p, ok, "size", "must be [w, h]");
    if (const auto* v = JsonFields::Find(j, "size"); ok && v) {
      // [w, h] sets both; {"x":..,"y":..} only those it names.
      if (!v->is_object() || JsonFields::Find(*v, "x")) p.size.x = size.x;
      if (!v->is_object() || JsonFields::Find(*v, "y")) p.size.y = size.y;
    }
  }

  void Flag(PreparedNode& p, const json& j, std::string_view key, std::optional<bool>& out) {
    bool flag = false;
    const bool ok = JsonFields::Read(j, key, flag);
    Check(p, ok, key, "must be true or false");
    if (ok && JsonFields::Find(j, key)) out = flag;
  }

  void Vector3(PreparedNode& p, const json& j, std::string_view key, PartialVector& out) {
    Vec3 v{};
    const bool ok = JsonFields::Read(j, key, v);
    Check(p, ok, key, "must be [x, y] or [x, y, z]");
    const auto* value = JsonFields::Find(j, key);
    if (!ok || !value) return;
    out.x = v.x;
    out.y = v.y;
    if (value->size() == 3) out.z = v.z;
  }

  PreparedComponent PrepareComponent(const json& entry, const std::string& pointer) {
    PreparedComponent c;
    c.pointer = pointer;
    c.entry = &entry;
    if (!entry.is_object()) {
      c.error = Message(file_, pointer, "a component must be a JSON object");
      return c;
    }
    if (!JsonFields::Read(entry, "type", c.type) || c.type.empty()) {
      c.error = Message(file_, pointer + "/type", "a component needs a type name");
      return c;
    }
    c.factory = ComponentRegistry::Find(c.type);
    if (!c.factory) {
      c.error = Message(file_, pointer, "unknown component type \"" + c.type + "\"");
      return c;
    }
    if (!JsonFields::Read(entry, "enabled", c.enabled))
      c.enabledError = Message(file_, pointer + "/enabled", "must be true or false");
    return c;
  }

  const std::string& file_;
};

// The prepared form of a template file, read and prepared on first use and
// kept until the resources or the component types change. Only good files
// are kept, so a missing or broken one is reported at every use.
std::shared_ptr<const PreparedFile> LoadPrepared(std::string_view path, const std::string& missingPrefix) {
  auto& cache = Cache();
  const auto it = cache.find(path);
  const bool sameResources = it != cache.end() && it->second->resourceRevision == Resources::Revision();
  if (sameResources && it->second->registryRevision == ComponentRegistry::Revision()) return it->second;
  auto doc = sameResources ? it->second->doc : LoadJson(path, missingPrefix);
  if (!doc) return nullptr;
  auto file = std::make_shared<PreparedFile>();
  file->resourceRevision = Resources::Revision();
  file->registryRevision = ComponentRegistry::Revision();
  file->doc = std::move(doc);
  file->fileName = FileName(path);
  const std::size_t slash = path.rfind('/');
  file->defaultName = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
  file->root = Preparer(file->fileName).PrepareNode(*file->doc, "", 0);
  cache.insert_or_assign(std::string(path), file);
  return file;
}

class Builder {
 public:
  std::shared_ptr<Node> BuildNode(const PreparedNode& p, const std::string& file, std::string_view defaultName) {
    if (!p.error.empty()) {
      Log::Error(p.error);
      return nullptr;
    }
    if (depth_ >= kMaxDepth) {
      Log::Error(Message(file, p.pointer, "nodes nested more than " + std::to_string(kMaxDepth) + " deep"));
      return nullptr;
    }
    ++depth_;
    auto node = BuildNodeFields(p, file, defaultName);
    --depth_;
    return node;
  }

  // A whole template file, named by its resource path.
  std::shared_ptr<Node> BuildFile(std::string_view path, const std::string& missingPrefix) {
    for (const std::string& open : open_)
      if (open == path) {
        Log::Error(missingPrefix + "template includes itself: " + std::string(path));
        return nullptr;
      }
    // Held for the whole build, so the tree stays alive whatever the cache does.
    const auto prepared = LoadPrepared(path, missingPrefix);
    if (!prepared) return nullptr;
    open_.emplace_back(path);
    auto node = BuildNode(prepared->root, prepared->fileName, prepared->defaultName);
    open_.pop_back();
    return node;
  }

 private:
  std::shared_ptr<Node> BuildNodeFields(const PreparedNode& p, const std::string& file, std::string_view defaultName) {
    std::shared_ptr<Node> node;
    if (!p.templateError.empty()) Log::Error(p.templateError);
    else if (!p.templatePath.empty()) node = BuildFile(p.templatePath, p.templatePrefix);
    if (!node) node = Node::CreateDetached(std::string(defaultName));
    if (p.name) node->SetName(*p.name);
    if (p.tag) node->SetTag(*p.tag);
    node->SetActive(p.active.value_or(node->ActiveSelf()));
    node->SetClipsChildren(p.clip.value_or(node->ClipsChildren()));
    node->SetLocalPosition(p.pos.Over(node->LocalPosition()));
    node->SetLocalScale(p.scale.Over(node->LocalScale()));
    node->SetSize(p.size.Over(node->Size()));
    for (const std::string& error : p.fieldErrors) Log::Error(error);
    if (!p.componentsError.empty()) Log::Error(p.componentsError);
    for (const PreparedComponent& c : p.components) AddComponent(*node, c, file);
    if (!p.childrenError.empty()) Log::Error(p.childrenError);
    for (const PreparedNode& childNode : p.children) {
      auto child = BuildNode(childNode, file, "Node");
      if (child) child->SetParent(node.get());
    }
    return node;
  }

  void AddComponent(Node& node, const PreparedComponent& c, const std::string& file) {
    if (!c.error.empty()) {
      Log::Error(c.error);
      return;
    }
    std::unique_ptr<Component> component = (*c.factory)();
    if (!component) {
      Log::Error(Message(file, c.pointer, "unknown component type \"" + c.type + "\""));
      return;
    }
    if (auto* b = dynamic_cast<Behaviour*>(component.get())) {
      if (!c.enabledError.empty()) Log::Error(c.enabledError);
      b->SetEnabled(c.enabled);
    }
    Component* attached = node.Attach(std::move(component));
    // Fields of the wrong type are reported with their place in the file.
    auto previous = JsonFields::CurrentBadFieldReporter();
    JsonFields::SetBadFieldReporter([&c, &file](const json& object, std::string_view key) {
      std::string at = c.pointer;
      Locate(*c.entry, &object, at);
      Log::Error(Message(file, at + "/" + Escape(key), "has the wrong type for " + c.type));
    });
    {
      JsonFields::TapeScope tape(c.tape);
      attached->ReadProperties(*c.entry);
    }
    JsonFields::SetBadFieldReporter(std::move(previous));
  }

  int depth_ = 0;
  std::vector<std::string> open_;  // template paths being built, against cycles
};

}  // namespace

bool Templates::Prepare(std::string_view path) { return LoadPrepared(path, "") != nullptr; }

Node* Templates::Instantiate(std::string_view path, Node* parent) {
  if (!parent) parent = Engine::Root();
  if (parent->IsDestroyed()) {
    Log::Error("Instantiate: the parent of " + std::string(path) + " is destroyed");
    return nullptr;
  }
  Builder builder;
  std::shared_ptr<Node> node = builder.BuildFile(path, "");
  if (!node) return nullptr;
  // Attached last, so every Awake sees the whole tree.
  node->SetParent(parent);
  return node.get();
}

std::shared_ptr<Node> Templates::BuildDetached(const nlohmann::json& description, std::string_view source,
                                               std::string_view pointer) {
  const std::string file(source);
  const PreparedNode prepared = Preparer(file).PrepareNode(description, std::string(pointer), 0);
  Builder builder;
  return builder.BuildNode(prepared, file, "Node");
}

void Templates::ClearCache() { Cache().clear(); }

}  // namespace platform
