#include "platform/Layout.h"

#include "platform/Anchor.h"
#include "platform/ContentSizeFitter.h"
#include "platform/GridLayout.h"
#include "platform/Node.h"
#include "platform/ScrollRect.h"
#include "platform/Slider.h"

namespace platform {

void Layout::Apply(Node* root) {
  // A subtree without layout parts has nothing to do.
  if (!root || !root->ActiveInHierarchy() || !root->HasLayoutParts()) return;
  bool any = false;
  // Anchors first: a node's place and height in its parent come before
  // whatever its own fitters and grids do with that height.
  for (const auto& c : root->Components()) {
    Component* component = c.get();
    if (!component->Is(ComponentKind::Layout)) continue;
    any = true;
    if (auto* anchor = Node::CastTo<Anchor>(component)) anchor->Apply();
  }
  for (const auto& c : root->Components()) {
    if (!any) break;
    Component* component = c.get();
    if (!component->Is(ComponentKind::Layout)) continue;
    if (auto* fitter = Node::CastTo<ContentSizeFitter>(component)) fitter->Apply();
  }
  for (const auto& c : root->Components()) {
    if (!any) break;
    Component* component = c.get();
    if (!component->Is(ComponentKind::Layout)) continue;
    if (auto* grid = Node::CastTo<GridLayout>(component)) grid->Apply();
    else if (auto* slider = Node::CastTo<Slider>(component)) slider->Sync();
    else if (auto* scroll = Node::CastTo<ScrollRect>(component)) {
      root->SetClipsChildren(true);
      scroll->KeepInBounds();
    }
  }
  for (int i = 0; i < root->ChildCount(); ++i) Apply(root->Child(i));
}

}  // namespace platform
