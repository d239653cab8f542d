/*
 * Runs layout passes over small node trees and checks the sizes, positions and fill amounts they
 * leave behind. Setting a field on a grid, fitter or slider is not enough: the tests read results
 * after Layout::Apply has walked the tree.
 */
#include "platform/Layout.h"

#include <gtest/gtest.h>

#include "PlatformFixture.h"
#include "platform/ContentSizeFitter.h"
#include "platform/GridLayout.h"
#include "platform/Image.h"
#include "platform/Slider.h"

namespace {

using platform::Node;
using platform::Vec2;
using platform::Vec3;

class LayoutTest : public PlatformTest {};

TEST_F(LayoutTest, GridPlacesShownChildrenRowByRowAndTheFitterKeepsTheTopEdge) {
  Node* content = Node::Create("Content");
  content->SetSize({320, 100});
  content->SetLocalPosition({0, 500, 0});
  auto* grid = content->AddComponent<platform::GridLayout>();
  grid->cellSize = {100, 100};
  grid->spacing = {10, 10};
  auto* fitter = content->AddComponent<platform::ContentSizeFitter>();
  fitter->pivot = {0.5f, 1.0f};
  std::vector<Node*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(Node::Create("c" + std::to_string(i), content));
  cells[1]->SetActive(false);  // takes no place

  platform::Layout::Apply(platform::Engine::Root());
  // Three cells and two gaps take 3 * 100 + 2 * 10 = 320, the full width. Four shown children thus
  // need two rows, 2 * 100 + 10 = 210 high.
  EXPECT_EQ(grid->ColumnCount(4), 3);
  EXPECT_EQ(content->Size(), (Vec2{320, 210}));
  // Positions are centres. The top edge was at 500 + 50 = 550 and stays there: 445 + 105 = 550.
  EXPECT_EQ(content->LocalPosition().y, 500.0f - 55.0f);  // grew downwards only
  // The first cell's centre is half a cell in from the top left corner: -160 + 50 = -110 and 105 -
  // 50 = 55. The next column or row is 110 further.
  EXPECT_EQ(cells[0]->LocalPosition(), (Vec3{-110, 55, 0}));
  EXPECT_EQ(cells[2]->LocalPosition(), (Vec3{0, 55, 0}));
  EXPECT_EQ(cells[3]->LocalPosition(), (Vec3{110, 55, 0}));
  EXPECT_EQ(cells[4]->LocalPosition(), (Vec3{-110, -55, 0}));
  EXPECT_EQ(cells[4]->Size(), (Vec2{100, 100}));

  platform::Layout::Apply(platform::Engine::Root());  // settled: a second pass moves nothing
  EXPECT_EQ(content->LocalPosition().y, 445.0f);

  fitter->enabled = false;  // switched off: the size stays as it is
  cells[1]->SetActive(true);
  cells.push_back(Node::Create("c5", content));
  platform::Layout::Apply(platform::Engine::Root());
  EXPECT_EQ(content->Size(), (Vec2{320, 210}));
}

TEST_F(LayoutTest, SliderShowsItsShareOnTheFillImage) {
  Node* bar = Node::Create("Bar");
  auto* slider = bar->AddComponent<platform::Slider>();
  auto* fill = Node::Create("Fill", bar)->AddComponent<platform::Image>();
  struct Case {
    float min, max, value, share;
  };
  // The share is (value - min) / (max - min), held within 0..1; equal bounds give 0 instead of a
  // division by zero.
  for (const Case c : {Case{0, 100, 25, 0.25f}, Case{0, 100, 150, 1.0f}, Case{0, 100, -5, 0.0f}, Case{5, 5, 5, 0.0f}}) {
    slider->minValue = c.min;
    slider->maxValue = c.max;
    slider->value = c.value;
    platform::Layout::Apply(platform::Engine::Root());
    EXPECT_EQ(fill->type, platform::ImageType::Filled);
    EXPECT_FLOAT_EQ(fill->fillAmount, c.share);
  }
}

}  // namespace
