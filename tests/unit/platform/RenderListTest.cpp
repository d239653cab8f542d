/*
 * Builds small node trees and compares what the render list makes of them, as JSON, as a text dump
 * or as plain items, with the expected order, world places and colours. Nodes come from the
 * fixture's helper and get their components in the test; the list is then read directly, with no
 * frame run in between. The rich text cases go straight to the parser and need no nodes.
 */
#include "platform/RenderList.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PlatformFixture.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ScrollRect.h"
#include "platform/SpriteManifest.h"

namespace {

using nlohmann::json;
using platform::Color;
using platform::DrawKind;
using platform::Image;
using platform::Label;
using platform::Node;
using platform::RenderList;

class RenderListTest : public PlatformTest {
 protected:
  RenderListTest() {
    // With one sprite in the manifest, "UI/Item/3" counts as existing and "UI/Item/404" as
    // missing.
    Resources::Override("Manifest/sprites", R"(["UI/Item/3"])");
  }
  using Resources = platform::Resources;

  // The place is local to the parent, so the one in the render list also depends on the positions
  // and scales of the ancestors. A null parent makes a root node.
  Node* Add(const char* name, Node* parent, platform::Vec2 size, platform::Vec2 at = {}) {
    Node* n = Node::Create(name, parent);
    n->SetSize(size);
    n->SetLocalPosition({at.x, at.y, 0});
    return n;
  }
};

TEST_F(RenderListTest, ImagesLabelsAndStylesInDrawOrderWithWorldPlaces) {
  Node* panel = Add("Panel", nullptr, {1080, 1920});
  auto* bg = panel->AddComponent<Image>();
  bg->style = {platform::StyleKind::Gradient, *Color::FromHex("#241E2EFF"), *Color::FromHex("#17131EFF"),
               true, 40.0f, 3.0f, *Color::FromHex("#6B5230FF")};
  Node* cell = Add("Cell", panel, {100, 100}, {100, 200});
  // The scale applies to the cell and all below it. Its 100x100 is listed as 200x200; Num at local
  // y -30 lands at 200 - 60 = 140, its 80x40 becomes 160x80 and its font size 20 becomes 40.
  cell->SetLocalScale({2, 2, 1});
  auto* icon = cell->AddComponent<Image>();
  icon->SetSprite("UI/Item/3");
  icon->color = *Color::FromHex("#FFFFFF80");
  icon->type = platform::ImageType::Filled;
  icon->fillMethod = platform::FillMethod::Radial360;
  icon->fillAmount = 0.25f;
  icon->fillClockwise = false;
  Node* num = Add("Num", cell, {80, 40}, {0, -30});
  auto* label = num->AddComponent<Label>();
  label->text = "Life+<color=#00FF00FF>7</color>";
  label->fontSize = 20;
  label->color = *Color::FromHex("#F2E8D5FF");
  Add("Missing", panel, {50, 50})->AddComponent<Image>()->SetSprite("UI/Item/404");  // draws nothing
  // Without a sprite an image still draws, as a rectangle in its own colour, unlike the one above
  // whose sprite is missing.
  Add("Plain", panel, {10, 10}, {-500, 0})->AddComponent<Image>()->color = Color::Red();
  Node* hidden = Add("Hidden", panel, {10, 10});
  hidden->AddComponent<Image>();
  hidden->SetActive(false);

  // Parsing both sides makes key order and spacing irrelevant, while array order still counts: a
  // parent comes before its children, and siblings follow in the order they were added.
  const json list = json::parse(RenderList::ToJson());
  const json expected = json::parse(R"([
    {"k":"r","x":0.0,"y":0.0,"w":1080.0,"h":1920.0,"f":"#241E2EFF","f2":"#17131EFF","v":1,"cr":40.0,"bw":3.0,"bc":"#6B5230FF"},
    {"k":"s","x":100.0,"y":200.0,"w":200.0,"h":200.0,"p":"UI/Item/3","t":"#FFFFFF80","fm":"r","fa":0.25,"cw":0},
    {"k":"t","x":100.0,"y":140.0,"w":160.0,"h":80.0,"fs":40.0,"al":"MiddleCenter",
     "runs":[["Life+","#F2E8D5FF"],["7","#00FF00FF"]]},
    {"k":"r","x":-500.0,"y":0.0,"w":10.0,"h":10.0,"f":"#FF0000FF"}
  ])");
  EXPECT_EQ(list, expected) << list.dump(1);
  EXPECT_TRUE(log.ContainsSubstring(platform::LogLevel::Warning, "UI/Item/404"));

  const std::string dump = RenderList::Dump();
  EXPECT_NE(dump.find("sprite Panel/Cell (100.0, 200.0 200.0x200.0) UI/Item/3 tint #FFFFFF80 fill r 0.25 ccw"),
            std::string::npos)
      << dump;
  EXPECT_NE(dump.find("text Panel/Cell/Num"), std::string::npos);
}

TEST_F(RenderListTest, ClipsWrapChildrenAndDropWhatLiesOutside) {
  Node* view = Add("Scroll", nullptr, {400, 400});
  view->AddComponent<platform::ScrollRect>();
  Node* content = Add("Content", view, {400, 1000});
  Add("Seen", content, {400, 100})->AddComponent<Image>();
  // Spans 400 to 500 units from the centre, while the view ends 200 units from it, so no part can
  // show.
  Add("FarBelow", content, {400, 100}, {0, -450})->AddComponent<Image>();
  Node* after = Add("After", nullptr, {10, 10});
  after->AddComponent<Image>();

  const auto list = RenderList::Build();
  // Push, Seen, pop and After make four; FarBelow is dropped rather than listed and clipped later.
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].kind, DrawKind::ClipPush);
  EXPECT_EQ(list[0].h, 400.0f);
  EXPECT_EQ(list[1].kind, DrawKind::Rect);
  EXPECT_EQ(list[1].y, 0.0f);
  EXPECT_EQ(list[2].kind, DrawKind::ClipPop);
  EXPECT_EQ(list[3].kind, DrawKind::Rect);  // after the clip: drawn again
}

TEST_F(RenderListTest, DrawnBarsCarryTheirFillAndStylesTakeTheTint) {
  Node* bar = Add("Bar", nullptr, {300, 20});
  auto* image = bar->AddComponent<Image>();
  image->style.kind = platform::StyleKind::Solid;
  // White lets the tint through unchanged, so the expected fill is exactly the image colour, alpha
  // included.
  image->style.fill = image->style.fillEnd = Color::White();
  image->color = *Color::FromHex("#FF000080");
  image->type = platform::ImageType::Filled;
  image->fillAmount = 0.5f;
  const json list = json::parse(RenderList::ToJson());
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["f"], "#FF000080");
  // A solid style has one colour, so the second key is left out instead of repeating the first.
  EXPECT_FALSE(list[0].contains("f2"));
  // No fill method was set, so "h" is what a new image uses by default.
  EXPECT_EQ(list[0]["fm"], "h");
  EXPECT_EQ(list[0]["fa"], 0.5);
}

// Colours nest, and a closing tag returns to the colour around it. Whatever does not form a valid
// tag stays in the text as typed, in the colour in force there.
TEST(RichTextTest, ColourTagsBecomeRunsAndBrokenTagsStayVisible) {
  using platform::RichText;
  const Color base = Color::White();
  const Color red = Color::Red();
  struct Case {
    const char* text;
    std::vector<std::pair<std::string, Color>> runs;
  };
  // In the third case six digits mean an opaque colour, and c is red again because the inner tag
  // has closed. With GG the opening tag is not valid hex, so its closing tag has no partner and
  // stays visible too. An unclosed tag colours up to the end, and empty text gives no runs at all.
  const Case cases[] = {
      {"plain", {{"plain", base}}},
      {"<color=#FF0000FF>9</color>/10", {{"9", red}, {"/10", base}}},
      {"<color=#FF0000>a<color=#FFFFFFFF>b</color>c</color>", {{"a", red}, {"b", base}, {"c", red}}},
      {"<color=#GG0000FF>x</color>", {{"<color=#GG0000FF>x</color>", base}}},
      {"a</color>b", {{"a</color>b", base}}},
      {"<color=#FF0000FF>open", {{"open", red}}},
      {"1 < 2", {{"1 < 2", base}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto runs = RichText::Parse(c.text, base);
    // Stops here on a mismatch, since the loop below indexes both lists by the same i.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].first);
      EXPECT_EQ(runs[i].color, c.runs[i].second);
    }
  }
  EXPECT_EQ(RichText::Plain("<color=#FF0000FF>9</color>/10"), "9/10");
}

}  // namespace
