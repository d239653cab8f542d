/*
 * Builds the copy recursively: each call makes one node under the given parent, attaches whatever
 * clones the components return, then calls itself for the children with the new node as their
 * parent.
 */
#include "platform/NodeCopy.h"

#include "platform/Component.h"
#include "platform/Node.h"

namespace platform {

Node* CopyLook(const Node* source, Node* parent) {
  if (!source) return nullptr;
  Node* copy = Node::Create(source->Name(), parent);
  copy->SetTag(source->Tag());
  copy->SetLocalPosition(source->LocalPosition());
  copy->SetLocalScale(source->LocalScale());
  copy->SetSize(source->Size());
  copy->SetClipsChildren(source->ClipsChildren());
  for (const auto& component : source->Components())
    if (std::unique_ptr<Component> clone = component->Clone()) copy->Attach(std::move(clone));
  for (const Node* child : source->Children()) CopyLook(child, copy);
  // Set last, so an inactive source gives an inactive copy with its subtree already in place.
  copy->SetActive(source->ActiveSelf());
  return copy;
}

}  // namespace platform
