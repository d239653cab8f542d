#pragma once
// The layout pass, run before input and before drawing: content fitters,
// grids and bars of every active node, parents before children.
namespace platform {

class Node;

class Layout {
 public:
  static void Apply(Node* root);
};

}  // namespace platform
