/*
 * Finds nodes through one depth-first walk whose visitor returns true to stop it. Name lookups
 * stop at the first match, tag lookups once their slots are full, and the button map goes through
 * the whole active tree. The view is kept as a handle and resolved on use, so a destroyed view
 * reads as missing.
 */
#include "ui/UI_Tool.h"

#include <string>

#include "core/ISoundView.h"
#include "platform/Button.h"
#include "platform/Log.h"

namespace {

// Depth first, parent before children; a node that is switched off hides its
// subtree. Only the flags from the start node down count, so a view parked
// under a hidden layer still finds its own children.
template <typename Visit>
bool Walk(platform::Node* node, const Visit& visit) {
  if (!node->ActiveSelf()) return false;
  if (visit(node)) return true;
  // A true result passes up through each level, so siblings after the match are not visited.
  for (platform::Node* child : node->Children())
    if (Walk(child, visit)) return true;
  return false;
}

}  // namespace

UI_Tool::UI_Tool(platform::Node* view) : activePanel(view ? view->Ref() : platform::NodeRef()) {}

platform::Node* UI_Tool::Search(std::string_view name, platform::Node* from) const {
  platform::Node* found = nullptr;
  if (from)
    Walk(from, [&](platform::Node* n) {
      if (n->Name() != name) return false;
      found = n;
      return true;
    });
  if (!found) {
    platform::Node* view = activePanel.get();
    platform::Log::Warning((view ? view->Name() : std::string()) + "里找不到名为" + std::string(name) + "的子对象");
  }
  return found;
}

platform::Node* UI_Tool::FindChildNode(std::string_view name) const { return Search(name, activePanel.get()); }

platform::Node* UI_Tool::FindChildNode(std::string_view name, platform::Node* _transform) const {
  return Search(name, _transform);
}

std::vector<platform::Node*> UI_Tool::FindChildNodesForTag(std::string_view name, int max) const {
  // A max of 0 or below gives an empty vector. With max 3 and two matches the result is first,
  // second, null.
  std::vector<platform::Node*> nodes(static_cast<std::size_t>(max > 0 ? max : 0), nullptr);
  std::size_t count = 0;
  // An empty result must not start the walk, as the first match would be written past its end.
  if (platform::Node* view = activePanel.get(); view && !nodes.empty())
    Walk(view, [&](platform::Node* n) {
      if (n->Tag() == name) nodes[count++] = n;
      return count == nodes.size();
    });
  return nodes;
}

std::shared_ptr<UI_ButtonList> UI_Tool::GetPanelButtonList(std::shared_ptr<UI_ButtonList> _PanelButtonList) const {
  if (_PanelButtonList) return _PanelButtonList;
  auto list = std::make_shared<UI_ButtonList>();
  if (platform::Node* view = activePanel.get())
    Walk(view, [&](platform::Node* n) {
      if (auto* button = n->GetComponent<platform::Button>()) {
        // A second button of the same name stays out of the map but still gets the click sound
        // below.
        list->try_emplace(n->Name(), n->Ref());
        button->AddListener([] {
          if (ISoundView::instance) ISoundView::instance->AudioPlay_AtPoint("Clicked");
        });
      }
      return false;
    });
  return list;
}

platform::Button* UI_Tool::ButtonOf(const platform::NodeRef& buttonNode) {
  platform::Node* n = buttonNode.get();
  return n ? n->GetComponent<platform::Button>() : nullptr;
}
