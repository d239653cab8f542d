/*
 * Gives the node the preferred size of its content on the chosen axes, then shifts its position to
 * make up for the growth. A node with neither grid nor label, or whose size would not change, is
 * left untouched.
 */
#include "platform/ContentSizeFitter.h"

#include <nlohmann/json.hpp>

#include "platform/GridLayout.h"
#include "platform/JsonFields.h"
#include "platform/Label.h"
#include "platform/Node.h"

namespace platform {

void ContentSizeFitter::Apply() {
  if (!enabled) return;
  Node* self = node();
  Vec2 preferred = self->Size();
  if (auto* grid = self->GetComponent<GridLayout>()) preferred = grid->PreferredSize();
  else if (auto* label = self->GetComponent<Label>()) preferred = label->PreferredSize();
  else return;
  const Vec2 old = self->Size();
  const Vec2 now{fitWidth ? preferred.x : old.x, fitHeight ? preferred.y : old.y};
  if (now == old) return;
  // Keep the pivot point where it was: the centre moves by the growth times
  // the pivot's distance from the centre.
  const Vec3 s = self->LocalScale();
  Vec3 pos = self->LocalPosition();
  // Sizes are in the node's own units and the position in its parent's, so the growth is
  // multiplied by the scale.
  pos.x -= (now.x - old.x) * (pivot.x - 0.5f) * s.x;
  // With pivot y at 1, scale 1 and a height going from 100 to 160, the centre moves down by 60 *
  // 0.5 = 30 and the top edge stays.
  pos.y -= (now.y - old.y) * (pivot.y - 0.5f) * s.y;
  self->SetLocalPosition(pos);
  self->SetSize(now);
}

void ContentSizeFitter::ReadProperties(const nlohmann::json& p) {
  JsonFields::Read(p, "enabled", enabled);
  JsonFields::Read(p, "fitWidth", fitWidth);
  JsonFields::Read(p, "fitHeight", fitHeight);
  JsonFields::Read(p, "pivot", pivot);
}

}  // namespace platform
