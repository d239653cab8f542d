#pragma once
// Trees of a known shape for the benchmarks: panels of cells, each cell a
// picture, a drawn frame and a rich-text label, like an inventory grid.
#include <string>

#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Node.h"

namespace bench {

// rows x 10 cells under one panel: 1 + rows * 10 * 3 nodes.
inline platform::Node* CellGrid(int rows, platform::Node* parent = nullptr) {
  platform::Node* panel = platform::Node::Create("Panel", parent);
  panel->SetSize({1080, 1920});
  panel->AddComponent<platform::Image>()->style.kind = platform::StyleKind::Gradient;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < 10; ++c) {
      platform::Node* cell = platform::Node::Create(std::to_string(r * 10 + c), panel);
      cell->SetSize({100, 100});
      cell->SetLocalPosition({-450.0f + 100.0f * static_cast<float>(c), 900.0f - 100.0f * static_cast<float>(r % 19), 0});
      auto* frame = cell->AddComponent<platform::Image>();
      frame->style.kind = platform::StyleKind::Solid;
      frame->style.cornerRadius = 12;
      frame->style.borderWidth = 2;
      platform::Node* icon = platform::Node::Create("Icon", cell);
      icon->AddComponent<platform::Image>()->sprite = "UI/Item/3";
      platform::Node* text = platform::Node::Create("Text_Num", cell);
      text->AddComponent<platform::Label>()->text = "<color=#FFD700FF>x" + std::to_string(r) + "</color>";
    }
  return panel;
}

}  // namespace bench
