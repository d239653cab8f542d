/*
 * Turns a value into a share of its range and passes it to a fill image. Sync finds the fill node
 * when none is set, then writes the result of Normalized to its Image.
 */
#include "platform/Slider.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/Image.h"
#include "platform/JsonFields.h"
#include "platform/Node.h"

namespace platform {

float Slider::Normalized() const {
  // Written as a negation so that NaN limits also end here, along with equal or reversed ones.
  if (!(maxValue > minValue)) return 0.0f;
  return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::Sync() {
  if (!fill && node()) {
    if (Node* n = node()->Find("Fill")) fill = n->Ref();
  }
  Node* f = fill.get();
  if (!f) return;
  if (auto* image = f->GetComponent<Image>()) {
    image->type = ImageType::Filled;
    image->fillAmount = Normalized();
  }
}

void Slider::ReadProperties(const nlohmann::json& p) {
  JsonFields::Read(p, "minValue", minValue);
  JsonFields::Read(p, "maxValue", maxValue);
  JsonFields::Read(p, "value", value);
}

}  // namespace platform
