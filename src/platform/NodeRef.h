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
  // Same node (destroyed or not).
  friend bool operator==(const NodeRef& a, const NodeRef& b) { return a.raw_ == b.raw_; }

 private:
  std::weak_ptr<Node> weak_;
  Node* raw_ = nullptr;
};

}  // namespace platform
