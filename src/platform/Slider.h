#pragma once
// A bar with a value between minValue and maxValue. Its fill image (the
// child "Fill" unless set) shows the share as a horizontal fill.
#include "platform/Component.h"
#include "platform/NodeRef.h"

namespace platform {

class Slider : public Component {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  float value = 0.0f;
  NodeRef fill;

  // value within min..max as 0..1 (0 when the range is empty).
  float Normalized() const;
  // Puts the share on the fill image; the layout pass calls it every frame.
  void Sync();

  void ReadProperties(const nlohmann::json& properties) override;
  bool TakesPartInLayout() const override { return true; }
 protected:
  std::uint16_t KindBits() const override { return ComponentKind::Slider | ComponentKind::Layout; }
};

template <>
inline constexpr std::uint16_t KindBitOf<Slider> = ComponentKind::Slider;

}  // namespace platform
