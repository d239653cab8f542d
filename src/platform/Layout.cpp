#include "platform/Layout.h"

#include "platform/ContentSizeFitter.h"
#include "platform/GridLayout.h"
#include "platform/Node.h"
#include "platform/ScrollRect.h"
#include "platform/Slider.h"

namespace platform {

void Layout::Apply(Node* root) {
  if (!root || !root->ActiveInHierarchy()) return;
  bool any = false;
  for (const auto& c : root->Components()) {
    Component* component = c.get();
    if (!component->TakesPartInLayout()) continue;
    any = true;
    if (auto* fitter = dynamic_cast<ContentSizeFitter*>(component)) fitter->Apply();
  }
  for (const auto& c : root->Components()) {
    if (!any) break;
    Component* component = c.get();
    if (!component->TakesPartInLayout()) continue;
    if (auto* grid = dynamic_cast<GridLayout*>(component)) grid->Apply();
    else if (auto* slider = dynamic_cast<Slider*>(component)) slider->Sync();
    else if (dynamic_cast<ScrollRect*>(component)) root->SetClipsChildren(true);
  }
  for (int i = 0; i < root->ChildCount(); ++i) Apply(root->Child(i));
}

}  // namespace platform
