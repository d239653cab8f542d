#pragma once
// Small look changes the reward screens make at run time.
#include "platform/Button.h"
#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Node.h"

namespace reward_style {

// A button that can no longer be pressed: not interactable, drawn at half
// alpha with muted labels, so the player sees why nothing happens.
inline void Show_Disabled(platform::Node* button) {
  if (!button) return;
  if (auto* b = button->GetComponent<platform::Button>()) b->interactable = false;
  if (auto* image = button->GetComponent<platform::Image>()) {
    image->style.fill.a = 0.5f;
    image->style.fillEnd.a = 0.5f;
    image->color.a = 0.5f;
  }
  for (platform::Label* label : button->GetComponentsInChildren<platform::Label>(true))
    label->color = platform::Color::FromHex("#A99B85FF").value_or(label->color);
}

}  // namespace reward_style
