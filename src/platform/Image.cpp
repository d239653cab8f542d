#include "platform/Image.h"

#include <algorithm>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "platform/JsonFields.h"
#include "platform/SpriteManifest.h"

namespace platform {

// An empty path clears the sprite without a warning.
void Image::SetSprite(std::string path) {
  sprite = std::move(path);
  if (!sprite.empty()) SpriteManifest::WarnIfMissing(sprite);
}

bool Image::HasSprite() const { return !sprite.empty() && SpriteManifest::Exists(sprite); }

void Image::ReadProperties(const nlohmann::json& p) {
  std::string path;
  if (JsonFields::Read(p, "sprite", path) && !path.empty()) SetSprite(path);
  JsonFields::Read(p, "color", color);
  // "type" of a template entry is the component's own name, so the image
  // type has a key of its own.
  std::string text;
  // Any other non-empty text means Simple, whereas an unknown fillMethod below keeps the current
  // one.
  if (JsonFields::Read(p, "imageType", text) && !text.empty()) type = text == "Filled" ? ImageType::Filled : ImageType::Simple;
  text.clear();
  if (JsonFields::Read(p, "fillMethod", text) && !text.empty()) {
    if (text == "Horizontal") fillMethod = FillMethod::Horizontal;
    if (text == "Vertical") fillMethod = FillMethod::Vertical;
    if (text == "Radial360") fillMethod = FillMethod::Radial360;
  }
  JsonFields::Read(p, "fillAmount", fillAmount);
  // Keeps the fraction within 0..1: 1.4 becomes 1.
  fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
  JsonFields::Read(p, "fillClockwise", fillClockwise);
  JsonFields::Read(p, "raycastTarget", raycastTarget);
  if (const auto* s = JsonFields::Find(p, "style"); s && s->is_object()) {
    text.clear();
    JsonFields::Read(*s, "kind", text);
    // A style object without a known kind still counts as Solid, so its presence alone turns the
    // drawn style on.
    style.kind = text == "Gradient" ? StyleKind::Gradient : StyleKind::Solid;
    JsonFields::Read(*s, "fill", style.fill);
    // The start colour serves as the end colour unless the next read replaces it, which leaves a
    // gradient without its own end in one colour.
    style.fillEnd = style.fill;
    JsonFields::Read(*s, "fillEnd", style.fillEnd);
    JsonFields::Read(*s, "vertical", style.vertical);
    JsonFields::Read(*s, "cornerRadius", style.cornerRadius);
    JsonFields::Read(*s, "borderWidth", style.borderWidth);
    JsonFields::Read(*s, "borderColor", style.borderColor);
  }
}

std::unique_ptr<Component> Image::Clone() const {
  // A subclass is copied by its own Clone or not at all, never cut down to a plain image.
  if (typeid(*this) != typeid(Image)) return nullptr;
  return std::make_unique<Image>(*this);
}

}  // namespace platform
