#pragma once
// Sizes the node to its content: the grid on the same node, or else its
// label. The pivot says which point stays put ((0.5, 1) keeps the top edge,
// as a scroll view's content wants).
#include "platform/Component.h"
#include "platform/Vec2.h"

namespace platform {

class ContentSizeFitter : public Component {
 public:
  // Off: the node keeps whatever size it has.
  bool enabled = true;
  bool fitWidth = false;
  bool fitHeight = true;
  Vec2 pivot{0.5f, 0.5f};

  void Apply();

  void ReadProperties(const nlohmann::json& properties) override;
  bool TakesPartInLayout() const override { return true; }
 protected:
  std::uint16_t KindBits() const override { return ComponentKind::ContentSizeFitter | ComponentKind::Layout; }
};

template <>
inline constexpr std::uint16_t KindBitOf<ContentSizeFitter> = ComponentKind::ContentSizeFitter;

}  // namespace platform
