#pragma once
// A look-alike copy of a node subtree: names, tags, geometry, active flags,
// images and labels. Behaviours, buttons and other parts are left out, so
// the copy only shows and never acts.
namespace platform {
class Node;
}

namespace items {
// The copy under parent, or null when there is nothing to copy.
platform::Node* CopyLook(const platform::Node* source, platform::Node* parent);
}  // namespace items
