#include "items/sItem_PressGuard.h"

#include <vector>

#include "platform/EventSystem.h"
#include "platform/Node.h"
#include "platform/PointerInput.h"

void sItem_PressGuard::Update() {
  const platform::PointerInput& input = platform::PointerInput::Current();
  if (!input.PressedThisFrame()) return;
  const std::vector<platform::Node*> hits = platform::EventSystem::Current().RaycastAll(input.Position());
  pressed_ = hits.empty() ? platform::NodeRef() : hits.front()->Ref();
  known_ = true;
}

bool sItem_PressGuard::PressedOn(const platform::Node* hit) const {
  // Before any press was seen (a call from code, not a tap) there is nothing to check.
  if (!known_) return true;
  return hit && pressed_.get() == hit;
}
