#include "platform/SceneDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlatformFixture.h"
#include "platform/Button.h"
#include "platform/GridLayout.h"
#include "platform/Image.h"
#include "platform/Label.h"

namespace {

using platform::Engine;
using platform::Node;
using platform::SceneDriver;

// Two buttons in a two-column grid, laid out by one frame: A on the left, B on the right.
class SceneDriverTest : public PlatformTest {
 protected:
  SceneDriverTest() {
    Node* canvas = Node::Create("Canvas");
    canvas->SetSize({1080, 1920});
    grid = Node::Create("Grid", canvas);
    grid->SetSize({200, 100});
    grid->AddComponent<platform::GridLayout>()->columns = 2;
    a = Cell("A");
    b = Cell("B");
    Engine::Frame(0.0);
  }

  Node* Cell(const char* name) {
    Node* cell = Node::Create(name, grid);
    cell->SetSize({100, 100});
    cell->AddComponent<platform::Image>();
    cell->AddComponent<platform::Button>()->AddListener([this, name] { clicks.push_back(name); });
    return cell;
  }

  Node* grid = nullptr;
  Node* a = nullptr;
  Node* b = nullptr;
  std::vector<std::string> clicks;
  SceneDriver driver{[] { Engine::Frame(0.0); }};
};

TEST_F(SceneDriverTest, ATapLandsWhereTheNextFrameLaysTheNodeOut) {
  ASSERT_EQ(SceneDriver::Centre(b).x, 50.0f);
  // A hidden: B moves to the first column only at the next layout pass.
  a->SetActive(false);
  EXPECT_EQ(SceneDriver::Query("Canvas/Grid/B").centre.x, 50.0f);  // as last drawn
  EXPECT_TRUE(driver.Tap(b));
  EXPECT_EQ(clicks, std::vector<std::string>{"B"});
  const SceneDriver::Rect rect = SceneDriver::WorldRect(b);
  EXPECT_EQ(rect.left, -100.0f);
  EXPECT_EQ(rect.Width(), 100.0f);
  EXPECT_TRUE(SceneDriver::Reachable(b));
  EXPECT_FALSE(SceneDriver::Reachable(a));
  EXPECT_FALSE(driver.Tap(a));  // hidden: nothing is sent
  EXPECT_EQ(clicks, std::vector<std::string>{"B"});
}

TEST_F(SceneDriverTest, QueriesFindByPathOrFirstActiveNameAndReadLabels) {
  b->AddComponent<platform::Label>()->text = "<color=#FF0000FF>Go</color> 2";
  a->SetActive(false);
  const SceneDriver::Info grid = SceneDriver::Query("//Grid");
  EXPECT_TRUE(grid.exists);
  EXPECT_TRUE(grid.active);
  EXPECT_EQ(grid.size.x, 200.0f);
  EXPECT_FALSE(grid.text);
  EXPECT_EQ(grid.children, std::vector<std::string>{"B"});
  EXPECT_EQ(SceneDriver::Query("//Grid/B").text, "Go 2");
  EXPECT_EQ(SceneDriver::Find("Canvas/Grid/A"), a);  // a plain path reaches hidden nodes
  EXPECT_FALSE(SceneDriver::Shown(a));
  EXPECT_FALSE(SceneDriver::Query("Canvas/Nothing").exists);
  EXPECT_FALSE(SceneDriver::Text(nullptr));
}

}  // namespace
