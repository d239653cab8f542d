#pragma once
// A scroll view: the node is the visible window (it clips its children) and
// content (the child "Content" unless set) moves with a drag, kept so that it
// never leaves a gap at the top or the bottom.
#include "platform/Component.h"
#include "platform/NodeRef.h"
#include "platform/Vec2.h"

namespace platform {

class ScrollRect : public Component {
 public:
  NodeRef content;
  bool horizontal = false;
  bool vertical = true;

  // Moves the content by a drag delta in canvas units.
  void Drag(Vec2 delta);
  // 1 = top, 0 = bottom (1 when the content fits).
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);

  Node* Content() const;
  // After the window changed size (a taller screen), the content is moved
  // back inside it; a window of the same size leaves it where it is.
  void KeepInBounds();
  void ReadProperties(const nlohmann::json& properties) override;
  bool TakesPartInLayout() const override { return true; }

 private:
  void Clamp(Node* c) const;
  Vec2 laidOutSize_{-1.0f, -1.0f};
 protected:
  std::uint16_t KindBits() const override { return ComponentKind::ScrollRect | ComponentKind::Layout; }
};

template <>
inline constexpr std::uint16_t KindBitOf<ScrollRect> = ComponentKind::ScrollRect;

}  // namespace platform
