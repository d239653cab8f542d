#pragma once
// UI templates: JSON node trees under resources/Prefabs/UI, built into fresh
// nodes by path ("Prefabs/UI/ItemCell"). A node may name another template
// under "template"; its own keys then override that template's root and its
// children and components are added after the template's.
//
// Bad data never crashes: the error log names the file and the JSON pointer
// of the bad value, and the rest of the tree is still built.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace platform {

class Node;

class Templates {
 public:
  // A new tree under parent (the scene root when null). Awake of its
  // behaviours runs once the whole tree is built. nullptr (and an error log)
  // when the template is missing, is not valid JSON or is not a node.
  static Node* Instantiate(std::string_view path, Node* parent = nullptr);

  // Builds one node description outside the scene; source names it in
  // error messages ("Scenes/Main.json"), pointer is its place in that file.
  static std::shared_ptr<Node> BuildDetached(const nlohmann::json& description, std::string_view source,
                                             std::string_view pointer = "");

  // Reads and prepares a template ahead of its first use, so a start-up can
  // do it in small steps (the web page: one template a task). False when it
  // is missing or broken, logged as a use would log it.
  static bool Prepare(std::string_view path);

  // Parsed templates are cached until the resources change; this drops them.
  static void ClearCache();
};

}  // namespace platform
