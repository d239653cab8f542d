#pragma once
// Keeps a node's vertical place in its parent as the screen's height changes.
// The band is the parent's rectangle less `top` and `bottom` (and, with
// safeArea, less the screen's safe insets, for nodes whose parent spans the
// screen):
//   Top      the node's top edge on the band's top, moved by offset
//   Bottom   its bottom edge on the band's bottom, moved by offset
//   Middle   its centre on the band's centre, moved by offset
//   Stretch  its height is the band's, its centre the band's centre
//   Screen   the node is the whole screen (the canvas)
// Only y and the height change; x, the width and the scale are left alone.
#include <string>

#include "platform/Component.h"

namespace platform {

class Anchor : public Component {
 public:
  enum class Mode { Top, Bottom, Middle, Stretch, Screen };

  Mode mode = Mode::Middle;
  float top = 0.0f;
  float bottom = 0.0f;
  float offset = 0.0f;
  bool safeArea = false;

  void Apply();
  // The band in the parent's units: {bottom edge, top edge}, y up from the parent's centre.
  void Band(float& low, float& high) const;

  static bool ParseMode(const std::string& name, Mode& out);

  void ReadProperties(const nlohmann::json& properties) override;
  bool TakesPartInLayout() const override { return true; }

 protected:
  std::uint16_t KindBits() const override { return ComponentKind::Anchor | ComponentKind::Layout; }
};

template <>
inline constexpr std::uint16_t KindBitOf<Anchor> = ComponentKind::Anchor;

}  // namespace platform
