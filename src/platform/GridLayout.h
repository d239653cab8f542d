#pragma once
// Lays out the active children in a grid of equal cells, row by row from the
// upper left, and sizes each child to the cell.
#include "platform/Component.h"
#include "platform/Vec2.h"

namespace platform {

struct Padding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

class GridLayout : public Component {
 public:
  Vec2 cellSize{100.0f, 100.0f};
  Vec2 spacing{};
  Padding padding;
  // Fixed number of columns; 0 = as many as fit the node's width.
  int columns = 0;
  // Centre the rows horizontally instead of starting at the left.
  bool centerRows = false;

  int ColumnCount(int children) const;
  // The size that holds every active child.
  Vec2 PreferredSize() const;
  void Apply();

  void ReadProperties(const nlohmann::json& properties) override;
  bool TakesPartInLayout() const override { return true; }

 private:
  int ActiveChildren() const;
 protected:
  std::uint16_t KindBits() const override { return ComponentKind::GridLayout | ComponentKind::Layout; }
};

template <>
inline constexpr std::uint16_t KindBitOf<GridLayout> = ComponentKind::GridLayout;

}  // namespace platform
