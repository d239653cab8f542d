#pragma once
// A look-alike copy of a node subtree: names, tags, geometry, active flags,
// and every component that only shows (each copies itself, Component::Clone).
// Behaviours, buttons and other parts are left out, so the copy only shows
// and never acts.
namespace platform {

class Node;

// The copy under parent, or null when there is nothing to copy.
Node* CopyLook(const Node* source, Node* parent);

}  // namespace platform
