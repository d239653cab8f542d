#pragma once
// Something attached to a node: the built-in UI pieces and, through
// Behaviour, the game's own view code. A node owns its components.
#include <nlohmann/json_fwd.hpp>

namespace platform {

class Node;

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

 private:
  friend class Node;
  Node* node_ = nullptr;
};

}  // namespace platform
