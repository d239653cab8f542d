/*
 * Builds node trees from JSON supplied through resource overrides, then checks both the resulting
 * tree and the error lines in the captured log. Templates::Instantiate does most of the building,
 * while Scene::Load is checked for whole scenes and Templates::Prepare for loading without
 * building. Two small behaviours are registered by name so that the JSON can create them: one
 * records what it sees at Awake, the other changes which properties it reads. Both use static
 * members shared by all their instances, so these have to be reset between tests. The log collects
 * across builds, so tests clear it before a build whose errors they want to see alone.
 */
#include "platform/Templates.h"

#include <functional>

#include <gtest/gtest.h>

#include "PlatformFixture.h"
#include "platform/Button.h"
#include "platform/ComponentRegistry.h"
#include "platform/ContentSizeFitter.h"
#include "platform/JsonFields.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Scene.h"

namespace {

using platform::Node;
using platform::Resources;
using platform::Templates;

// Records, at Awake, what of the tree it can already see.
class SeesTree : public platform::Behaviour {
 public:
  // Static, so that a test can read the lines without holding the instances that wrote them. It
  // outlives each test, which is why the fixture clears it.
  static inline std::vector<std::string> seen;
  std::string lookFor;
  void ReadProperties(const nlohmann::json& p) override { platform::JsonFields::Read(p, "lookFor", lookFor); }
  // Searches from the engine's root and not from its own node, so lookFor has to begin with the
  // name of a top-level node. A miss is recorded as well, so a premature Awake shows up as
  // "misses" in the compared line.
  void Awake() override {
    const Node* found = platform::Engine::Root()->Find(lookFor);
    seen.push_back(node()->Name() + (found ? " sees " : " misses ") + lookFor);
  }
};

// Registers SeesTree before a test body runs, because a component type that is not registered when
// a template is built is logged as unknown and left out.
class TemplatesTest : public PlatformTest {
 protected:
  TemplatesTest() {
    platform::ComponentRegistry::Register<SeesTree>("SeesTree");
    SeesTree::seen.clear();
  }
};

TEST_F(TemplatesTest, BuildsNestedTemplatesWithOverridesAndAwakesAfterTheWholeTree) {
  Resources::Override("Prefabs/UI/Cell", R"({
    "name": "Cell", "tag": "ItemCell", "size": [200, 200],
    "components": [{"type": "Image", "color": "#FF000080"}],
    "children": [{"name": "Text_Num", "components": [{"type": "Label", "text": "<color=#00FF00FF>7</color>"}]}]
  })");
  // Both cells come from the same template. Cell_1 changes only its name and position, so the rest
  // must come from the template; Cell_2 also replaces the tag, is switched off and adds a
  // component and a child.
  Resources::Override("Prefabs/UI/Panel", R"({
    "pos": [0, 100, 5], "scale": [2, 2],
    "components": [{"type": "SeesTree", "lookFor": "Panel/List/Cell_2/Text_Num"}],
    "children": [{"name": "List", "clip": true, "children": [
      {"template": "Prefabs/UI/Cell", "name": "Cell_1", "pos": [-100, 0]},
      {"template": "Prefabs/UI/Cell", "name": "Cell_2", "active": false, "tag": "Other",
       "components": [{"type": "Button"}], "children": [{"name": "Extra"}]}
    ]}]
  })");

  Node* panel = Templates::Instantiate("Prefabs/UI/Panel", nullptr);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Name(), "Panel");  // named after the file
  EXPECT_EQ(panel->Parent(), Root());
  EXPECT_EQ(panel->LocalPosition(), (platform::Vec3{0, 100, 5}));
  // A two-number scale leaves z at 1, so [2, 2] gives {2, 2, 1}.
  EXPECT_EQ(panel->LocalScale(), (platform::Vec3{2, 2, 1}));
  EXPECT_TRUE(panel->Find("List")->ClipsChildren());

  Node* first = panel->Find("List/Cell_1");
  Node* second = panel->Find("List/Cell_2");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->Tag(), "ItemCell");
  EXPECT_EQ(first->LocalPosition().x, -100.0f);
  EXPECT_EQ(first->Size(), (platform::Vec2{200, 200}));
  EXPECT_EQ(first->GetComponent<platform::Image>()->color.ToHex(), "FF000080");
  EXPECT_EQ(first->Find("Text_Num")->GetComponent<platform::Label>()->PlainText(), "7");
  EXPECT_EQ(first->GetComponent<platform::Button>(), nullptr);

  EXPECT_EQ(second->Tag(), "Other");
  // Being inactive does not hide the cell from Find, and its components and children are built as
  // usual.
  EXPECT_FALSE(second->ActiveSelf());
  EXPECT_NE(second->GetComponent<platform::Image>(), nullptr);  // the template's own
  EXPECT_NE(second->GetComponent<platform::Button>(), nullptr);  // added by the instance
  ASSERT_EQ(second->ChildCount(), 2);
  EXPECT_EQ(second->Child(0)->Name(), "Text_Num");
  EXPECT_EQ(second->Child(1)->Name(), "Extra");  // appended after the template's children

  // The text node sits in a nested template under the panel's last cell, so seeing it proves that
  // Awake ran after the whole tree was built. The single entry also shows that Awake ran once.
  EXPECT_EQ(SeesTree::seen, std::vector<std::string>{"Panel sees Panel/List/Cell_2/Text_Num"});
  EXPECT_TRUE(log.Entries().empty());

  // Each call builds a fresh tree.
  Node* again = Templates::Instantiate("Prefabs/UI/Panel", panel);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, panel);
  EXPECT_EQ(again->Parent(), panel);
}

// One faulty template and the result expected of it. In the cases below no node comes out only
// when the root itself cannot be read: no file, invalid JSON or a root that is not an object. A
// fault further in costs just the faulty part.
struct BadTemplate {
  const char* text;        // nullptr: no file at all
  bool built;              // a node still comes out
  const char* logged;      // part of the error line
};

TEST_F(TemplatesTest, ReportsBadDataWithFileAndPointerAndNeverCrashes) {
  const BadTemplate cases[] = {
      {nullptr, false, "template not found: Prefabs/UI/T"},
      {"{\n  \"name\": \"x\",,\n}", false, "Prefabs/UI/T.json: not valid JSON (line 2"},
      {"[1, 2]", false, "Prefabs/UI/T.json at \"\": a node must be a JSON object"},
      {R"({"children": [{"pos": "middle"}]})", true, "Prefabs/UI/T.json at \"/children/0/pos\": must be [x, y] or [x, y, z]"},
      {R"({"children": {"a": 1}})", true, "Prefabs/UI/T.json at \"/children\": must be an array"},
      {R"({"children": [3]})", true, "Prefabs/UI/T.json at \"/children/0\": a node must be a JSON object"},
      {R"({"components": [{"type": "Label"}, {"type": "sNoSuch_Logic"}]})", true,
       "Prefabs/UI/T.json at \"/components/1\": unknown component type \"sNoSuch_Logic\""},
      {R"({"components": [{"text": "no type"}]})", true, "Prefabs/UI/T.json at \"/components/0/type\": a component needs a type name"},
      {R"({"components": [{"type": "Label", "fontSize": "big"}]})", true,
       "Prefabs/UI/T.json at \"/components/0/fontSize\": has the wrong type for Label"},
      {R"({"components": [{"type": "Image", "style": {"fill": "#XYZ"}}]})", true,
       "Prefabs/UI/T.json at \"/components/0/style/fill\": has the wrong type for Image"},
      {R"({"children": [{"template": "Prefabs/UI/T"}]})", true,
       "Prefabs/UI/T.json at \"/children/0/template\": template includes itself: Prefabs/UI/T"},
      {R"({"children": [{"template": "Prefabs/UI/Gone", "name": "Kept"}]})", true,
       "Prefabs/UI/T.json at \"/children/0/template\": template not found: Prefabs/UI/Gone"},
  };
  for (const BadTemplate& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "(missing)");
    // Clearing first keeps one case's text from reaching the next, and leaves the case with a null
    // text with no template to find.
    Resources::ClearOverrides();
    if (c.text) Resources::Override("Prefabs/UI/T", c.text);
    log.Clear();
    Node* node = Templates::Instantiate("Prefabs/UI/T", nullptr);
    EXPECT_EQ(node != nullptr, c.built);
    EXPECT_TRUE(log.ContainsSubstring(platform::LogLevel::Error, c.logged)) << "log: " << (log.Entries().empty() ? "" : log.Entries().front().text);
    // Without this the roots of earlier cases would pile up in the tree while the loop goes on.
    if (node) platform::Destroy(node);
  }
}

TEST_F(TemplatesTest, ComponentPropertiesComeFromTheEntry) {
  Resources::Override("Prefabs/UI/T", R"({"components": [
    {"type": "Image", "imageType": "Filled", "fillMethod": "Radial360", "fillAmount": 0.4, "fillClockwise": false,
     "raycastTarget": false, "style": {"kind": "Solid", "fill": "#102030"}},
    {"type": "ContentSizeFitter", "enabled": false, "fitWidth": true, "pivot": [0.5, 1]},
    {"type": "Label", "text": "x", "fontSize": 30, "alignment": "UpperLeft", "raycastTarget": true}]})");
  Node* node = Templates::Instantiate("Prefabs/UI/T", nullptr);
  ASSERT_NE(node, nullptr);
  const auto* image = node->GetComponent<platform::Image>();
  EXPECT_EQ(image->type, platform::ImageType::Filled);
  EXPECT_EQ(image->fillMethod, platform::FillMethod::Radial360);
  EXPECT_FLOAT_EQ(image->fillAmount, 0.4f);
  EXPECT_FALSE(image->fillClockwise);
  EXPECT_FALSE(image->raycastTarget);
  EXPECT_EQ(image->style.kind, platform::StyleKind::Solid);
  // A six-digit colour gets full alpha, so "#102030" reads back as "102030FF".
  EXPECT_EQ(image->style.fill.ToHex(), "102030FF");
  const auto* fitter = node->GetComponent<platform::ContentSizeFitter>();
  // "enabled" sits in the same entry as the component's own properties and is applied along with
  // them.
  EXPECT_FALSE(fitter->enabled);
  EXPECT_TRUE(fitter->fitWidth);
  const auto* label = node->GetComponent<platform::Label>();
  EXPECT_EQ(label->fontSize, 30);
  EXPECT_EQ(label->alignment, platform::TextAnchor::UpperLeft);
  EXPECT_TRUE(label->raycastTarget);
  EXPECT_TRUE(log.Entries().empty());
}

// Reads a different member set depending on a switch flipped between builds.
class ReadsBySwitch : public platform::Behaviour {
 public:
  // Static because ReadProperties runs inside Instantiate, before a test has an instance to set it
  // on.
  static inline bool useSecond = false;
  std::string value;
  int number = 0;
  // Reads "first" and inner "a", or "second" and inner "b", so two builds of one entry can ask for
  // different keys at both levels. Without an "inner" object, number keeps its 0.
  void ReadProperties(const nlohmann::json& p) override {
    platform::JsonFields::Read(p, useSecond ? "second" : "first", value);
    if (const auto* inner = platform::JsonFields::Find(p, "inner"))
      platform::JsonFields::Read(*inner, useSecond ? "b" : "a", number);
  }
};

// Every build after the first comes from the cached, prepared template: it
// must give the same tree and log the same errors, in the same order.
TEST_F(TemplatesTest, RepeatedBuildsMatchTheFirstTreeAndErrors) {
  // The template and its instance each give a part of size and pos. Size {"y": 40} with {"x": 10}
  // makes 10 by 40, and pos [1, 2, 3] under [7, 8] makes 7, 8, 3, since two numbers leave z alone.
  Resources::Override("Prefabs/UI/Cell", R"({"size": {"y": 40}, "pos": [1, 2, 3],
    "components": [{"type": "Label", "fontSize": "big", "text": "t"}]})");
  Resources::Override("Prefabs/UI/T", R"({"name": 5, "active": false, "components": [
      {"type": "Image", "style": {"fill": "#XYZ", "cornerRadius": 8}, "color": "#0000FF"},
      {"type": "SeesTree", "enabled": "no", "lookFor": "x"}, {"type": "sGone"}],
    "children": [{"template": "Prefabs/UI/Cell", "size": {"x": 10}, "pos": [7, 8]}, {"scale": "big"},
                 {"template": "Prefabs/UI/Gone"}]})");
  // Flattens a tree into text, one line per node with parents before children, so that one string
  // comparison covers names, active flags, positions, sizes, child order and the listed component
  // values.
  const auto describe = [](Node* node) {
    std::string out;
    std::function<void(const Node*)> walk = [&](const Node* n) {
      out += n->Name() + (n->ActiveSelf() ? "+" : "-") + " pos " + std::to_string(n->LocalPosition().x) + "," +
             std::to_string(n->LocalPosition().y) + "," + std::to_string(n->LocalPosition().z) + " size " +
             std::to_string(n->Size().x) + "," + std::to_string(n->Size().y);
      if (const auto* image = n->GetComponent<platform::Image>())
        out += " image " + image->color.ToHex() + " r" + std::to_string(image->style.cornerRadius);
      if (const auto* label = n->GetComponent<platform::Label>()) out += " label " + label->text;
      if (const auto* sees = n->GetComponent<SeesTree>()) out += " sees " + sees->lookFor;
      out += "\n";
      for (int i = 0; i < n->ChildCount(); ++i) walk(n->Child(i));
    };
    walk(node);
    return out;
  };
  std::vector<std::string> firstLog;
  std::string firstTree;
  for (int build = 0; build < 3; ++build) {
    SCOPED_TRACE(build);
    log.Clear();
    Node* node = Templates::Instantiate("Prefabs/UI/T", nullptr);
    ASSERT_NE(node, nullptr);
    std::vector<std::string> lines;
    for (const auto& entry : log.Entries()) lines.push_back(entry.text);
    // The first build sets the reference and is the only one checked against fixed values; the two
    // after it are compared with that reference.
    if (build == 0) {
      firstLog = lines;
      firstTree = describe(node);
      // The seven are the numeric name, the bad fill, the non-boolean enabled, the type sGone, the
      // cell's fontSize, the scale given as text and the template Prefabs/UI/Gone.
      EXPECT_EQ(firstLog.size(), 7u);
      EXPECT_NE(firstTree.find("Cell+ pos 7.000000,8.000000,3.000000 size 10.000000,40.000000 label t"),
                std::string::npos) << firstTree;
    } else {
      EXPECT_EQ(lines, firstLog);
      EXPECT_EQ(describe(node), firstTree);
    }
    platform::Destroy(node);
  }
}

TEST_F(TemplatesTest, APreparedTemplateReportsItsFaultsWhenBuiltNotWhenPrepared) {
  Resources::Override("Prefabs/UI/T", R"({"children": [{"name": "A"}], "components": [{"type": "sNope_Logic"}]})");
  // Succeeds although the component type is unknown: types are not reported until a node is built,
  // so the log stays empty here.
  EXPECT_TRUE(Templates::Prepare("Prefabs/UI/T"));
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_FALSE(Templates::Prepare("Prefabs/UI/Missing"));  // reported as a use would
  EXPECT_TRUE(log.ContainsSubstring(platform::LogLevel::Error, "template not found: Prefabs/UI/Missing"));
  log.Clear();
  Node* node = Templates::Instantiate("Prefabs/UI/T", nullptr);
  ASSERT_NE(node, nullptr);
  EXPECT_NE(node->Find("A"), nullptr);
  EXPECT_TRUE(log.ContainsSubstring(platform::LogLevel::Error, "unknown component type \"sNope_Logic\""));
}

TEST_F(TemplatesTest, ComponentTypesRegisteredAfterAFirstBuildAreFound) {
  Resources::Override("Prefabs/UI/T", R"({"components": [{"type": "sLate_Logic"}]})");
  Node* before = Templates::Instantiate("Prefabs/UI/T", nullptr);
  ASSERT_NE(before, nullptr);
  EXPECT_TRUE(log.ContainsSubstring(platform::LogLevel::Error, "unknown component type \"sLate_Logic\""));
  // The override is not touched between the builds, so the second one finds the type only if the
  // earlier failed lookup was not kept as final.
  platform::ComponentRegistry::Register<platform::Button>("sLate_Logic");
  log.Clear();
  Node* after = Templates::Instantiate("Prefabs/UI/T", nullptr);
  ASSERT_NE(after, nullptr);
  EXPECT_NE(after->GetComponent<platform::Button>(), nullptr);
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(TemplatesTest, PropertiesReadOtherwiseOnALaterBuildStillComeFromTheEntry) {
  platform::ComponentRegistry::Register<ReadsBySwitch>("ReadsBySwitch");
  Resources::Override("Prefabs/UI/T", R"({"components": [
    {"type": "ReadsBySwitch", "first": "one", "second": "two", "inner": {"a": 1, "b": 2}}]})");
  // The first build never reads "second" or inner "b", so the next one asks for keys that no
  // earlier build has used. Going back and forth twice also checks that neither set of keys
  // displaces the other.
  const std::pair<bool, std::pair<std::string, int>> builds[] = {
      {false, {"one", 1}}, {true, {"two", 2}}, {false, {"one", 1}}, {true, {"two", 2}}};
  for (const auto& [second, expected] : builds) {
    SCOPED_TRACE(second);
    ReadsBySwitch::useSecond = second;
    Node* node = Templates::Instantiate("Prefabs/UI/T", nullptr);
    ASSERT_NE(node, nullptr);
    const auto* reader = node->GetComponent<ReadsBySwitch>();
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->value, expected.first);
    EXPECT_EQ(reader->number, expected.second);
    platform::Destroy(node);
  }
  // The switch outlives this test, so it goes back to its starting value.
  ReadsBySwitch::useSecond = false;
}

TEST_F(TemplatesTest, AbsurdNestingIsCutOffNotFollowedToTheEndOfTheStack) {
  std::string text;
  // Makes 5000 objects nested through "children" around an empty one, far past the limit of 64,
  // and the closing loop balances them so that the text is valid JSON.
  for (int i = 0; i < 5000; ++i) text += R"({"children": [)";
  text += "{}";
  for (int i = 0; i < 5000; ++i) text += "]}";
  Resources::Override("Prefabs/UI/T", text);
  Node* node = Templates::Instantiate("Prefabs/UI/T", nullptr);
  ASSERT_NE(node, nullptr);
  EXPECT_TRUE(log.ContainsSubstring(platform::LogLevel::Error, "nested more than 64 deep"));
  int depth = 0;
  for (Node* n = node; n->ChildCount() > 0; n = n->Child(0)) ++depth;
  // The loop counts steps between nodes and not nodes: a chain of 64 nodes has 63 steps.
  EXPECT_EQ(depth, 63);
}

TEST_F(TemplatesTest, UnknownTypeStillBuildsTheRestOfTheNode) {
  // The unknown type comes before the Button, so the build has to carry on past it within the same
  // component list as well as on to the children.
  Resources::Override("Prefabs/UI/T", R"({"name": "Card", "components": [{"type": "sGone"}, {"type": "Button"}],
                                           "children": [{"name": "Child"}]})");
  Node* node = Templates::Instantiate("Prefabs/UI/T", nullptr);
  ASSERT_NE(node, nullptr);
  EXPECT_NE(node->GetComponent<platform::Button>(), nullptr);
  EXPECT_NE(node->Find("Child"), nullptr);
}

TEST_F(TemplatesTest, InstantiateUnderADestroyedParentGivesNothing) {
  Resources::Override("Prefabs/UI/T", "{}");
  Node* parent = Node::Create("Parent");
  platform::Destroy(parent);
  // No frame runs after Destroy, so the parent must be refused as soon as it is destroyed, not at
  // some later cleanup.
  EXPECT_EQ(Templates::Instantiate("Prefabs/UI/T", parent), nullptr);
  EXPECT_TRUE(log.ContainsSubstring(platform::LogLevel::Error, "destroyed"));
}

TEST_F(TemplatesTest, SceneHasEveryNodeInTheTreeBeforeAnyAwake) {
  // GameRoot comes before the Canvas it looks for, so its Awake would record a miss if nodes awoke
  // as they were built. Hidden carries the same behaviour but is inactive, so it adds no line.
  Resources::Override("Scenes/S", R"({"nodes": [
    {"name": "GameRoot", "components": [{"type": "SeesTree", "lookFor": "Canvas/UI_Tips"}]},
    {"name": "Canvas", "children": [{"name": "UI_Dynamic"}, {"name": "UI_Battle"}, {"name": "UI_Tips"}]},
    {"name": "Hidden", "active": false, "components": [{"type": "SeesTree", "lookFor": "Canvas"}]},
    "not a node"
  ]})");
  EXPECT_TRUE(platform::Scene::Load("Scenes/S"));
  EXPECT_EQ(SeesTree::seen, std::vector<std::string>{"GameRoot sees Canvas/UI_Tips"});
  // Four entries give three nodes: the string is reported and skipped, and the load still
  // succeeds.
  ASSERT_EQ(Root()->ChildCount(), 3);
  EXPECT_EQ(Root()->Child(1)->Name(), "Canvas");
  EXPECT_FALSE(Root()->Find("Hidden")->ActiveSelf());
  EXPECT_EQ(Root()->Find("Canvas/UI_Battle")->SiblingIndex(), 1);
  EXPECT_TRUE(log.ContainsSubstring(platform::LogLevel::Error, "Scenes/S.json at \"/nodes/3\": a node must be a JSON object"));
}

TEST_F(TemplatesTest, SceneLoadFailsOnMissingOrShapelessFiles) {
  EXPECT_FALSE(platform::Scene::Load("Scenes/None"));
  Resources::Override("Scenes/Bad", R"({"nodes": 3})");
  EXPECT_FALSE(platform::Scene::Load("Scenes/Bad"));
  Resources::Override("Scenes/Broken", R"({"nodes": [)");
  EXPECT_FALSE(platform::Scene::Load("Scenes/Broken"));
  // Three failed loads, for a missing file, a "nodes" that is not an array and cut-off JSON, give
  // three errors in all and leave no node behind.
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 3u);
  EXPECT_EQ(Root()->ChildCount(), 0);
}

}  // namespace
