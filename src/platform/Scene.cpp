/*
 * Turns a JSON document into live nodes under the engine root. The document is checked first, so a
 * false result means that no node was built. Entries are then built detached and hidden, attached,
 * and shown in file order.
 */
#include "platform/Scene.h"

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/JsonFields.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/Templates.h"

namespace platform {

bool Scene::Load(std::string_view path) {
  const std::string file = std::string(path) + ".json";
  const auto text = Resources::LoadText(path);
  if (!text) {
    Log::Error("scene not found: " + std::string(path));
    return false;
  }
  const nlohmann::json doc = JsonFields::Parse(*text);
  if (doc.is_discarded()) {
    Log::Error(file + ": not valid JSON");
    return false;
  }
  // The contains check must come first: indexing a const json object with a missing key is
  // undefined.
  const nlohmann::json* nodes = doc.is_object() && doc.contains("nodes") ? &doc["nodes"] : nullptr;
  if (!nodes || !nodes->is_array()) {
    Log::Error(file + " at \"/nodes\": a scene needs an array of nodes");
    return false;
  }
  std::vector<std::pair<std::shared_ptr<Node>, bool>> built;
  for (std::size_t i = 0; i < nodes->size(); ++i) {
    auto node = Templates::BuildDetached((*nodes)[i], file, "/nodes/" + std::to_string(i));
    if (!node) continue;
    // The node's own flag is saved before it is cleared, so a node described as inactive stays
    // hidden in the last pass.
    const bool active = node->ActiveSelf();
    node->SetActive(false);
    built.emplace_back(std::move(node), active);
  }
  // All in the tree first (hidden), then shown in order: Awake of a later
  // node may look up an earlier one and the other way round.
  Node* root = Engine::Root();
  for (auto& [node, active] : built) node->SetParent(root);
  // Showing one node may destroy another; built still shares ownership, so IsDestroyed can be
  // asked.
  for (auto& [node, active] : built)
    if (active && !node->IsDestroyed()) node->SetActive(true);
  return true;
}

}  // namespace platform
