/*
 * Rebuilds a node subtree from the top down. Each call creates one node, copies its geometry and
 * its image and label fields, then calls itself for the children with the new node as their
 * parent.
 */
#include "items/NodeCopy.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Node.h"

namespace items {

platform::Node* CopyLook(const platform::Node* source, platform::Node* parent) {
  if (!source) return nullptr;
  platform::Node* copy = platform::Node::Create(source->Name(), parent);
  copy->SetTag(source->Tag());
  copy->SetLocalPosition(source->LocalPosition());
  copy->SetLocalScale(source->LocalScale());
  copy->SetSize(source->Size());
  copy->SetClipsChildren(source->ClipsChildren());
  // Added only where the source has an image, so a plain container stays without one; labels
  // follow the same rule.
  if (const auto* image = source->GetComponent<platform::Image>()) {
    auto* to = copy->AddComponent<platform::Image>();
    to->sprite = image->sprite;
    to->color = image->color;
    to->type = image->type;
    to->fillMethod = image->fillMethod;
    to->fillAmount = image->fillAmount;
    to->fillClockwise = image->fillClockwise;
    to->style = image->style;
    to->raycastTarget = image->raycastTarget;
  }
  if (const auto* label = source->GetComponent<platform::Label>()) {
    auto* to = copy->AddComponent<platform::Label>();
    to->text = label->text;
    to->fontSize = label->fontSize;
    to->color = label->color;
    to->alignment = label->alignment;
    to->richText = label->richText;
    to->raycastTarget = label->raycastTarget;
  }
  for (const platform::Node* child : source->Children()) CopyLook(child, copy);
  // Takes the node's own flag, so a hidden child stays hidden inside a visible copy.
  copy->SetActive(source->ActiveSelf());
  return copy;
}

}  // namespace items
