/*
 * Checks copying at two levels: Clone for a single component, and CopyLook for a whole tree of
 * nodes. MakeUnusual fills an Image or Label with values other than the defaults, so that a lost
 * field shows up when the copy is compared with ==. Because the tests lean on that comparison, one
 * of them checks the comparison itself, field by field. The rest make sure that components with
 * behaviour are left out of a copy.
 */
#include "platform/NodeCopy.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "PlatformFixture.h"
#include "platform/Button.h"
#include "platform/ComponentRegistry.h"
#include "platform/Image.h"
#include "platform/Label.h"

namespace {

using platform::Component;
using platform::Image;
using platform::Label;
using platform::Node;

// Every field away from its default, so a copy that dropped one would differ.
void MakeUnusual(Image& image) {
  image.sprite = "UI/Item/3";
  image.color = platform::Color{0.1f, 0.2f, 0.3f, 0.4f};
  image.type = platform::ImageType::Filled;
  image.fillMethod = platform::FillMethod::Radial360;
  image.fillAmount = 0.25f;
  image.fillClockwise = false;
  image.style.kind = platform::StyleKind::Gradient;
  image.style.fill = platform::Color::Black();
  image.style.fillEnd = platform::Color{0.5f, 0.5f, 0.5f, 1.0f};
  image.style.vertical = false;
  image.style.cornerRadius = 12.0f;
  image.style.borderWidth = 3.0f;
  image.style.borderColor = platform::Color::White();
  image.raycastTarget = false;
}

void MakeUnusual(Label& label) {
  label.text = "<color=#FF0000FF>Lv.</color> 12";
  label.fontSize = 22;
  label.color = platform::Color{0.9f, 0.8f, 0.7f, 1.0f};
  label.alignment = platform::TextAnchor::LowerRight;
  label.richText = false;
  // The flag is turned the opposite way to the image's: false is the unusual value for an image,
  // true for a label.
  label.raycastTarget = true;
  label.fit = true;
  (void)label.Runs();  // the parse caches too
}

class NodeCopyTest : public PlatformTest {};

// Each class that copies itself, compared whole with its original: the copy
// is its copy constructor's, the comparison a defaulted ==, so a field added
// later is both copied and compared without anyone listing it.
template <class T>
void ExpectCloneEqualsOriginal() {
  Node* node = Node::Create("Holder");
  T* original = node->AddComponent<T>();
  MakeUnusual(*original);
  std::unique_ptr<Component> clone = original->Clone();
  ASSERT_NE(clone, nullptr);
  // Compares the dynamic types and leaves the function on a mismatch, because the static_casts
  // below would be undefined behaviour on an object of another class.
  ASSERT_EQ(typeid(*clone), typeid(T));
  EXPECT_EQ(clone->node(), nullptr);  // free until attached
  // The original sits on a node and the clone does not, yet they must be equal, so the comparison
  // must not take the owning node into account.
  EXPECT_TRUE(static_cast<const T&>(*clone) == *original);
  // Guards against an empty success: if MakeUnusual changed nothing, or == held for any two
  // objects, the line above would pass as well.
  EXPECT_FALSE(static_cast<const T&>(*clone) == T{});
}

TEST_F(NodeCopyTest, ImagesAndLabelsCloneThemselvesWhole) {
  // A failed ASSERT in the helper returns only from the helper, so Label is still checked when
  // Image fails.
  ExpectCloneEqualsOriginal<Image>();
  ExpectCloneEqualsOriginal<Label>();
}

// The comparison the test above stands on sees each field on its own.
TEST_F(NodeCopyTest, TheComparisonNoticesEachFieldOnItsOwn) {
  Image image;
  MakeUnusual(image);
  // Each entry changes a single field to a value that differs from MakeUnusual's, for example
  // fillAmount from 0.25 to 0.5. If == skipped that field, the two objects would still compare
  // equal and the loop would fail.
  const std::function<void(Image&)> imageChanges[] = {
      [](Image& i) { i.sprite = "UI/Item/4"; },
      [](Image& i) { i.color = platform::Color::White(); },
      [](Image& i) { i.type = platform::ImageType::Simple; },
      [](Image& i) { i.fillMethod = platform::FillMethod::Vertical; },
      [](Image& i) { i.fillAmount = 0.5f; },
      [](Image& i) { i.fillClockwise = true; },
      [](Image& i) { i.style.cornerRadius = 1.0f; },
      [](Image& i) { i.raycastTarget = true; },
  };
  for (const auto& change : imageChanges) {
    // Copied afresh for each change; reusing one object would let an earlier difference hide a
    // field that the comparison ignores.
    Image other = image;
    change(other);
    EXPECT_FALSE(other == image);
  }
  Label label;
  MakeUnusual(label);
  const std::function<void(Label&)> labelChanges[] = {
      [](Label& l) { l.text = "13"; },
      [](Label& l) { l.fontSize = 23; },
      [](Label& l) { l.color = platform::Color::White(); },
      [](Label& l) { l.alignment = platform::TextAnchor::UpperLeft; },
      [](Label& l) { l.richText = true; },
      [](Label& l) { l.raycastTarget = false; },
      [](Label& l) { l.fit = false; },
  };
  for (const auto& change : labelChanges) {
    Label other = label;
    change(other);
    EXPECT_FALSE(other == label);
  }
}

// Copying is opened for Clone only: the game's view code still cannot be copied.
static_assert(!std::is_copy_constructible_v<platform::Behaviour>);
// The loops above copy images and labels by value, so they rely on these constructors being
// accessible.
static_assert(std::is_copy_constructible_v<Image> && std::is_copy_constructible_v<Label>);

// Of every component type the engine knows, only the ones that just show
// copy themselves; a part that acts must not come along into a look-alike.
TEST_F(NodeCopyTest, OnlyThePartsThatShowClone) {
  // The names come from the registry, so a newly registered component that returns a clone fails
  // here until it is added to this set.
  const std::set<std::string> showing = {"Image", "Label"};
  for (const std::string& name : platform::ComponentRegistry::Names()) {
    SCOPED_TRACE(name);
    std::unique_ptr<Component> made = platform::ComponentRegistry::Create(name);
    ASSERT_NE(made, nullptr);
    Node* node = Node::Create(name);
    // The node takes over ownership, and the returned raw pointer is used from here on because
    // made is empty after the move.
    Component* attached = node->Attach(std::move(made));
    std::unique_ptr<Component> clone = attached->Clone();
    // Works in both directions: a component in the set must give a clone, and one outside it must
    // give null.
    EXPECT_EQ(clone != nullptr, showing.count(name) == 1);
    if (clone) {
      // Catches a class that merely inherits Clone from its parent and so produces an object of
      // the parent's type.
      EXPECT_EQ(typeid(*clone), typeid(*attached));
    }
  }
}

TEST_F(NodeCopyTest, CopyLookKeepsTheTreeAndItsLookButNothingThatActs) {
  Node* cell = Node::Create("Cell");
  cell->SetTag("Item");
  cell->SetLocalPosition({10.0f, -20.0f, 0.0f});
  cell->SetLocalScale({0.5f, 0.5f, 1.0f});
  cell->SetSize({120.0f, 140.0f});
  cell->SetClipsChildren(true);
  MakeUnusual(*cell->AddComponent<Image>());
  // Parts that act are placed at two levels, a Button on the root and a HookProbe on a child, to
  // show that they are dropped throughout the tree.
  cell->AddComponent<platform::Button>();
  Node* count = Node::Create("Count", cell);
  MakeUnusual(*count->AddComponent<Label>());
  count->AddComponent<HookProbe>();
  Node* hidden = Node::Create("Hidden", cell);
  hidden->SetActive(false);

  Node* parent = Node::Create("Parent");
  Node* copy = platform::CopyLook(cell, parent);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Parent(), parent);
  EXPECT_EQ(copy->Name(), "Cell");
  EXPECT_EQ(copy->Tag(), "Item");
  EXPECT_EQ(copy->LocalPosition(), cell->LocalPosition());
  EXPECT_EQ(copy->LocalScale(), cell->LocalScale());
  EXPECT_EQ(copy->Size(), cell->Size());
  EXPECT_TRUE(copy->ClipsChildren());
  ASSERT_NE(copy->GetComponent<Image>(), nullptr);
  EXPECT_TRUE(*copy->GetComponent<Image>() == *cell->GetComponent<Image>());
  EXPECT_EQ(copy->GetComponent<platform::Button>(), nullptr);
  // Leaves room for the Image alone, so any other component that slipped into the copy would fail
  // here, not just a Button.
  EXPECT_EQ(copy->Components().size(), 1u);

  // An inactive child is copied too, so both Count and Hidden are expected; Hidden must keep its
  // own inactive flag.
  ASSERT_EQ(copy->ChildCount(), 2);
  Node* countCopy = copy->Find("Count");
  ASSERT_NE(countCopy, nullptr);
  ASSERT_NE(countCopy->GetComponent<Label>(), nullptr);
  EXPECT_TRUE(*countCopy->GetComponent<Label>() == *count->GetComponent<Label>());
  EXPECT_EQ(countCopy->GetComponent<HookProbe>(), nullptr);
  Node* hiddenCopy = copy->Find("Hidden");
  ASSERT_NE(hiddenCopy, nullptr);
  EXPECT_FALSE(hiddenCopy->ActiveSelf());

  // A null source is allowed and gives null.
  EXPECT_EQ(platform::CopyLook(nullptr, parent), nullptr);
}

}  // namespace
