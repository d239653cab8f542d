/*
 * Places active children in equal cells, with positions measured from the node's centre and y
 * pointing up. The column count comes first, and both the preferred size and the placement derive
 * their rows from it, so the two agree for the same node width.
 */
#include "platform/GridLayout.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/JsonFields.h"
#include "platform/Node.h"

namespace platform {

// Looks at each child's own flag, so a grid under an inactive parent still measures its full
// content.
int GridLayout::ActiveChildren() const {
  int count = 0;
  for (int i = 0; i < node()->ChildCount(); ++i)
    if (node()->Child(i)->ActiveSelf()) ++count;
  return count;
}

int GridLayout::ColumnCount(int children) const {
  if (columns > 0) return columns;
  const float width = node()->Size().x - padding.left - padding.right;
  // One gap is added because n cells have only n - 1 gaps: width 320 with cells of 100 and gaps of
  // 10 gives 330 / 110 = 3.
  const int fit = static_cast<int>(std::floor((width + spacing.x) / (cellSize.x + spacing.x)));
  // Never below 1, since callers divide by the result.
  return std::max(1, std::min(fit, std::max(1, children)));
}

Vec2 GridLayout::PreferredSize() const {
  const int n = ActiveChildren();
  const int cols = ColumnCount(n);
  // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
  const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
  const int usedCols = std::min(cols, n);
  auto span = [](int count, float cell, float gap) {
    return count == 0 ? 0.0f : static_cast<float>(count) * cell + static_cast<float>(count - 1) * gap;
  };
  return {padding.left + padding.right + span(usedCols, cellSize.x, spacing.x),
          padding.top + padding.bottom + span(rows, cellSize.y, spacing.y)};
}

void GridLayout::Apply() {
  Node* self = node();
  const int n = ActiveChildren();
  const int cols = ColumnCount(n);
  const Vec2 size = self->Size();
  float rowWidth = static_cast<float>(cols) * cellSize.x + static_cast<float>(cols - 1) * spacing.x;
  int index = 0;
  for (int i = 0; i < self->ChildCount(); ++i) {
    Node* child = self->Child(i);
    if (!child->ActiveSelf()) continue;
    const int row = index / cols;
    const int col = index % cols;
    float left = -size.x / 2.0f + padding.left;
    if (centerRows) {
      // The last row may be short: with 7 children in 3 columns, row 2 holds min(3, 7 - 6) = 1 and
      // is centred by itself. Side padding has no effect on centred rows.
      const int inRow = std::min(cols, n - row * cols);
      rowWidth = static_cast<float>(inRow) * cellSize.x + static_cast<float>(inRow - 1) * spacing.x;
      left = -rowWidth / 2.0f;
    }
    const float x = left + static_cast<float>(col) * (cellSize.x + spacing.x) + cellSize.x / 2.0f;
    const float y = size.y / 2.0f - padding.top - static_cast<float>(row) * (cellSize.y + spacing.y) - cellSize.y / 2.0f;
    child->SetLocalPosition({x, y, child->LocalPosition().z});
    child->SetSize(cellSize);
    // Counts active children only, so hidden ones leave no hole.
    ++index;
  }
}

void GridLayout::ReadProperties(const nlohmann::json& p) {
  JsonFields::Read(p, "cellSize", cellSize);
  JsonFields::Read(p, "spacing", spacing);
  JsonFields::Read(p, "columns", columns);
  JsonFields::Read(p, "centerRows", centerRows);
  if (const auto* pad = JsonFields::Find(p, "padding"); pad && pad->is_object()) {
    JsonFields::Read(*pad, "left", padding.left);
    JsonFields::Read(*pad, "right", padding.right);
    JsonFields::Read(*pad, "top", padding.top);
    JsonFields::Read(*pad, "bottom", padding.bottom);
  }
}

}  // namespace platform
