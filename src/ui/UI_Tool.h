#pragma once
// Lookups inside one panel's view: child nodes by name or tag, components on
// them, and the panel's button map. Every lookup walks the active nodes
// under the view (the view itself included), depth first in hierarchy order.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Node.h"
#include "platform/NodeRef.h"

namespace platform {
class Button;
}

// Button name -> the button's node (read as missing once the node is gone).
using UI_ButtonList = std::map<std::string, platform::NodeRef, std::less<>>;

class UI_Tool {
 public:
  explicit UI_Tool(platform::Node* view);

  platform::NodeRef activePanel;

  // The first active node of that name; null with a warning when there is none.
  platform::Node* FindChildNode(std::string_view name) const;
  // The same below _transform (the warning still names the view).
  platform::Node* FindChildNode(std::string_view name, platform::Node* _transform) const;
  // The first max active nodes with that tag, in order; missing ones are null.
  std::vector<platform::Node*> FindChildNodesForTag(std::string_view name, int max) const;

  // The component of type T on the view, added when missing.
  template <typename T>
  T* GetOrAddComponent() const {
    platform::Node* view = activePanel.get();
    return view ? GetOrAdd<T>(view) : nullptr;
  }
  // The component of type T on the named child (added when missing); null
  // when there is no such child.
  template <typename T>
  T* GetOrAddComponentsInChildren(std::string_view name) const {
    platform::Node* n = FindChildNode(name);
    return n ? GetOrAdd<T>(n) : nullptr;
  }
  template <typename T>
  T* GetOrAddComponentsInChildren(std::string_view name, platform::Node* _transform) const {
    platform::Node* n = FindChildNode(name, _transform);
    return n ? GetOrAdd<T>(n) : nullptr;
  }

  // _PanelButtonList when it is already built; otherwise a new map of the
  // active buttons under the view by node name (the first of a name wins),
  // each given a listener that plays "Clicked". Built once per panel, so a
  // button added later has no click sound.
  std::shared_ptr<UI_ButtonList> GetPanelButtonList(std::shared_ptr<UI_ButtonList> _PanelButtonList) const;

  // The button component of an entry of the map, or null once it is gone.
  static platform::Button* ButtonOf(const platform::NodeRef& buttonNode);

 private:
  template <typename T>
  static T* GetOrAdd(platform::Node* n) {
    if (T* c = n->GetComponent<T>()) return c;
    return n->AddComponent<T>();
  }
  platform::Node* Search(std::string_view name, platform::Node* from) const;
};
