#pragma once
// A weak handle to a node. It reads as false once the node is destroyed, so
// "the target still exists" is exactly bool(ref).
#include <memory>

namespace platform {

class Node;

class NodeRef {
 public:
  NodeRef() = default;
  explicit NodeRef(const std::shared_ptr<Node>& node) : weak_(node), raw_(node.get()) {}

  explicit operator bool() const { return get() != nullptr; }
  // The node, or nullptr once it is destroyed.
  Node* get() const;
  Node* operator->() const { return get(); }
  Node& operator*() const { return *get(); }

  void reset() { weak_.reset(); raw_ = nullptr; }
  // Same node (destroyed or not). Compared by the shared owner this handle keeps
  // alive, not by address: a new node may be built where a destroyed one lay.
  friend bool operator==(const NodeRef& a, const NodeRef& b) {
    return !a.weak_.owner_before(b.weak_) && !b.weak_.owner_before(a.weak_);
  }

 private:
  std::weak_ptr<Node> weak_;
  Node* raw_ = nullptr;
};

}  // namespace platform
