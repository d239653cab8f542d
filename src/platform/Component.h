#pragma once
// Something attached to a node: the built-in UI pieces and, through
// Behaviour, the game's own view code. A node owns its components.
#include <nlohmann/json_fwd.hpp>

namespace platform {

class Node;
class Behaviour;

class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // The node this is attached to (never null once attached).
  Node* node() const { return node_; }

  // Fields from a UI template's component entry; unknown keys are ignored.
  virtual void ReadProperties(const nlohmann::json& properties);

  // The frame asks these of every component; a virtual call is much cheaper
  // than a dynamic_cast on big trees.
  virtual Behaviour* AsBehaviour() { return nullptr; }
  // True for the components the layout pass runs (fitters, grids, bars, scroll views).
  virtual bool TakesPartInLayout() const { return false; }

 private:
  friend class Node;
  Node* node_ = nullptr;
};

}  // namespace platform
