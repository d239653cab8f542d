/*
 * Places a node vertically inside its parent, or inside the screen when it has no parent. Band
 * turns the margins and safe area into a low and a high edge measured from the centre, and Apply
 * positions or stretches the node between them.
 */
#include "platform/Anchor.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/JsonFields.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Screen.h"

namespace platform {

bool Anchor::ParseMode(const std::string& name, Mode& out) {
  if (name == "Top") out = Mode::Top;
  else if (name == "Bottom") out = Mode::Bottom;
  else if (name == "Middle") out = Mode::Middle;
  else if (name == "Stretch") out = Mode::Stretch;
  else if (name == "Screen") out = Mode::Screen;
  else return false;
  return true;
}

// With height 1000, bottom 100, top 200 and no safe area, the band runs from -400 to 300; a Top
// node 50 high is centred at 275.
void Anchor::Band(float& low, float& high) const {
  const Node* parent = node() ? node()->Parent() : nullptr;
  const float h = parent ? parent->Size().y : Screen::Height();
  low = -h / 2.0f + bottom + (safeArea ? Screen::SafeBottom() : 0.0f);
  high = h / 2.0f - top - (safeArea ? Screen::SafeTop() : 0.0f);
  // Margins larger than the height collapse the band to its midpoint, so Stretch never gets a
  // negative size.
  if (high < low) high = low = (low + high) / 2.0f;
}

void Anchor::Apply() {
  Node* self = node();
  if (!self) return;
  Vec3 pos = self->LocalPosition();
  Vec2 size = self->Size();
  if (mode == Mode::Screen) {
    size = {Screen::Width(), Screen::Height()};
    pos.y = 0.0f;
  } else {
    float low = 0.0f, high = 0.0f;
    Band(low, high);
    switch (mode) {
      case Mode::Top: pos.y = high - size.y / 2.0f + offset; break;
      case Mode::Bottom: pos.y = low + size.y / 2.0f + offset; break;
      case Mode::Middle: pos.y = (low + high) / 2.0f + offset; break;
      case Mode::Stretch:
        size.y = high - low;
        pos.y = (low + high) / 2.0f;
        break;
      case Mode::Screen: break;
    }
  }
  self->SetLocalPosition(pos);
  self->SetSize(size);
}

void Anchor::ReadProperties(const nlohmann::json& p) {
  std::string name;
  // ParseMode leaves its output alone on failure, so an unknown name keeps the current mode.
  if (JsonFields::Read(p, "mode", name) && !name.empty() && !ParseMode(name, mode))
    Log::Warning("Anchor: unknown mode \"" + name + "\" (Top, Bottom, Middle, Stretch, Screen)");
  JsonFields::Read(p, "top", top);
  JsonFields::Read(p, "bottom", bottom);
  JsonFields::Read(p, "offset", offset);
  JsonFields::Read(p, "safeArea", safeArea);
}

}  // namespace platform
