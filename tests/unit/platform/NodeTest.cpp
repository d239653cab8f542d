/*
 * Checks the node tree: lifetime, lookup, order, visibility, hooks and transforms. Destroying a
 * node takes effect at once for handles, lookups and hooks, but its memory lasts until the frame's
 * end, and several tests rely on that gap. HookProbe components write their hooks to a shared
 * journal, whose exact order the hook tests compare.
 */
#include "platform/Node.h"

#include <gtest/gtest.h>

#include "PlatformFixture.h"

namespace {

using platform::Destroy;
using platform::Node;
using platform::NodeRef;
using platform::Vec3;

class NodeTest : public PlatformTest {
 protected:
  // The journal is static and outlives a test. The base constructor has already reset the engine,
  // so hooks run by that reset are cleared as well.
  NodeTest() { HookProbe::Journal().clear(); }
  std::vector<std::string>& Journal() { return HookProbe::Journal(); }
};

TEST_F(NodeTest, HandlesReadFalseOnceTheNodeOrAnAncestorIsDestroyed) {
  Node* a = Node::Create("A");
  Node* b = Node::Create("B", a);
  Node* c = Node::Create("C", b);
  // Handles are taken while the nodes live. After the destroy they are the means to ask about b
  // and c, since the raw pointers dangle once the frame has ended.
  NodeRef ra = a->Ref(), rb = b->Ref(), rc = c->Ref();
  Destroy(b);
  EXPECT_TRUE(ra);
  EXPECT_FALSE(rb);
  EXPECT_FALSE(rc);
  EXPECT_EQ(rc.get(), nullptr);
  EXPECT_EQ(a->ChildCount(), 0);
  EXPECT_EQ(a->Find("B"), nullptr);
  platform::Engine::Frame(0.0);  // memory goes at the frame's end
  EXPECT_FALSE(rc);
  Destroy(a);
  EXPECT_FALSE(ra);
  EXPECT_EQ(Root()->ChildCount(), 0);
}

TEST_F(NodeTest, AHandleNeverEqualsANewNodeBuiltAtItsOldAddress) {
  Node* gone = Node::Create("Gone");
  const NodeRef old = gone->Ref();
  const NodeRef copy = old;
  Destroy(gone);
  platform::Engine::Frame(0.0);  // the node's memory is freed here
  EXPECT_EQ(old, copy);
  // A dead handle reads false like an empty one, but the two are not equal.
  EXPECT_FALSE(old == NodeRef());
  // The allocator usually hands the freed block to the next node of the same size.
  Node* reused = nullptr;
  for (int i = 0; i < 64 && !reused; ++i) {
    Node* fresh = Node::Create("Fresh");
    // Just the address of gone is compared; it is not dereferenced. The fresh nodes are kept, so
    // each miss makes the allocator hand out another block.
    if (fresh == gone) reused = fresh;
  }
  if (!reused) GTEST_SKIP() << "the allocator did not reuse the address (sanitizer quarantine)";
  EXPECT_FALSE(old);
  EXPECT_FALSE(reused->Ref() == old);
  EXPECT_EQ(reused->Ref(), reused->Ref());
}

TEST_F(NodeTest, ANodeMadeUnderADestroyedParentIsBornDestroyed) {
  Node* bar = Node::Create("Bar");
  platform::Destroy(bar);
  // No frame may run between the destroy and this call, because the parent's memory must still be
  // there. The result is not null, so a caller can go on using it until the frame ends, and an
  // error is logged.
  Node* text = Node::Create("Text_Damage", bar);
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->IsDestroyed());
  EXPECT_FALSE(text->Ref());
  text->SetLocalPosition({1, 2, 3});  // harmless until the frame ends
  EXPECT_FALSE(text->ActiveInHierarchy());
  EXPECT_TRUE(log.ContainsSubstring(platform::LogLevel::Error, "Text_Damage"));
  platform::Engine::Frame(0.0);
}

TEST_F(NodeTest, DelayedDestroyWaitsForGameTime) {
  Node* n = Node::Create("Toast");
  NodeRef ref = n->Ref();
  Destroy(n, 0.5);
  platform::Engine::Advance(0.49);
  EXPECT_TRUE(ref);
  // The delay counts as over when game time reaches it exactly: 0.49 + 0.01 = 0.5.
  platform::Engine::Advance(0.01);
  EXPECT_FALSE(ref);
}

TEST_F(NodeTest, PathsNamesAndTags) {
  Node* canvas = Node::Create("Canvas");
  Node* dynamic = Node::Create("UI_Dynamic", canvas);
  Node* panel = Node::Create("Panel", dynamic);
  Node* gold = Node::Create("Text_Gold", Node::Create("Status_Gold", panel));
  Node* hidden = Node::Create("Hidden", panel);
  Node* inHidden = Node::Create("Deep", hidden);
  hidden->SetActive(false);
  panel->SetTag("Cell");
  hidden->SetTag("Cell");
  gold->SetTag("Cell");

  EXPECT_EQ(gold->Path(), "Canvas/UI_Dynamic/Panel/Status_Gold/Text_Gold");
  EXPECT_EQ(Root()->Find("Canvas/UI_Dynamic/Panel/Status_Gold/Text_Gold"), gold);
  EXPECT_EQ(panel->Find("Status_Gold/Text_Gold"), gold);
  EXPECT_EQ(panel->Find("Hidden/Deep"), inHidden);  // paths reach hidden nodes
  EXPECT_EQ(panel->Find("Status_Gold/Nope"), nullptr);
  EXPECT_EQ(panel->Find(""), panel);

  EXPECT_EQ(canvas->FindByName("Text_Gold"), gold);
  EXPECT_EQ(canvas->FindByName("Deep"), nullptr);  // names only among shown nodes

  EXPECT_EQ(Node::FindWithTag("Cell"), panel);
  // The hidden node carries the tag too but is left out. The rest come in tree order, parent
  // before child.
  EXPECT_EQ(Node::FindAllWithTag("Cell"), (std::vector<Node*>{panel, gold}));
  EXPECT_TRUE(gold->IsChildOf(canvas));
  EXPECT_FALSE(canvas->IsChildOf(gold));
}

TEST_F(NodeTest, SiblingOrderAndReparenting) {
  Node* list = Node::Create("List");
  Node* a = Node::Create("a", list);
  Node* b = Node::Create("b", list);
  Node* c = Node::Create("c", list);
  auto names = [&] {
    std::string s;
    for (Node* n : list->Children()) s += n->Name();
    return s;
  };
  EXPECT_EQ(names(), "abc");
  c->SetAsFirstSibling();
  EXPECT_EQ(names(), "cab");
  c->SetAsLastSibling();
  EXPECT_EQ(names(), "abc");
  a->SetSiblingIndex(99);  // clamped
  EXPECT_EQ(names(), "bca");
  EXPECT_EQ(a->SiblingIndex(), 2);

  Node* other = Node::Create("Other");
  b->SetLocalPosition({5, 6, 0});
  b->SetParent(other);
  EXPECT_EQ(names(), "ca");
  EXPECT_EQ(b->Parent(), other);
  // The local position is kept when the parent changes, so the node may move in the world.
  EXPECT_EQ(b->LocalPosition(), (Vec3{5, 6, 0}));
  Node* d = Node::Create("d");
  d->SetParent(list, 1);
  EXPECT_EQ(names(), "cda");

  // Accepting this would make a cycle cut off from the root. The refusal leaves the tree as it was
  // and logs an error.
  list->SetParent(a);  // under its own child: refused
  EXPECT_EQ(list->Parent(), Root());
  EXPECT_TRUE(log.ContainsSubstring(platform::LogLevel::Error, "SetParent"));
}

TEST_F(NodeTest, ActiveSelfAndActiveInHierarchy) {
  Node* parent = Node::Create("P");
  Node* child = Node::Create("C", parent);
  child->AddComponent<HookProbe>();
  parent->SetActive(false);
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());
  // The child is already hidden through its parent, so this runs no hook. Showing the parent next
  // runs none either, as the child's own flag is now off; the second OnEnable comes from the
  // child's own SetActive(true).
  child->SetActive(false);
  parent->SetActive(true);
  EXPECT_FALSE(child->ActiveInHierarchy());
  child->SetActive(true);
  EXPECT_TRUE(child->ActiveInHierarchy());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"C.Awake", "C.OnEnable", "C.OnDisable", "C.OnEnable"}));

  auto detached = Node::CreateDetached("Loose");
  EXPECT_FALSE(detached->ActiveInHierarchy());
  detached->SetParent(parent);
  EXPECT_TRUE(detached->ActiveInHierarchy());
}

TEST_F(NodeTest, HooksRunInOrderAndOnlyOnShownNodes) {
  Node* parent = Node::Create("P");
  parent->AddComponent<HookProbe>();
  Node* child = Node::Create("C", parent);
  child->AddComponent<HookProbe>();
  Node* never = Node::Create("N", parent);
  // Must come before AddComponent, which runs Awake and OnEnable at once on a shown node.
  never->SetActive(false);
  never->AddComponent<HookProbe>();  // hidden all along: no hook at all

  platform::Engine::Frame(0.0);
  parent->SetActive(false);
  platform::Engine::Frame(0.0);  // no Update while hidden
  parent->SetActive(true);
  // Quit runs its hook but leaves the nodes alive; the disable and destroy hooks come from the
  // Destroy that follows.
  platform::Engine::Quit();
  Destroy(parent);
  EXPECT_EQ(Journal(), (std::vector<std::string>{
                           "P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable",  // at attach
                           "P.Update", "C.Update",                             // a frame
                           "P.OnDisable", "C.OnDisable",                       // hidden
                           "P.OnEnable", "C.OnEnable",                         // shown: no second Awake
                           "P.OnApplicationQuit", "C.OnApplicationQuit",
                           "P.OnDisable", "P.OnDestroy", "C.OnDisable", "C.OnDestroy",
                       }));
}

// Hides a sibling during its own Update; the sibling's Update must not run.
class HidesOther : public platform::Behaviour {
 public:
  // A handle, not a pointer: get() gives null once the node is destroyed, so a later Update would
  // leave it alone.
  NodeRef other;
  bool destroySelf = false;
  void Update() override {
    if (Node* o = other.get()) Destroy(o);
    if (destroySelf) Destroy(node());
  }
};

TEST_F(NodeTest, UpdatesSkipNodesDestroyedEarlierInTheSameFrame) {
  // First is created before Second so that its Update runs first; in the other order Second would
  // be updated before it is destroyed.
  Node* first = Node::Create("First");
  Node* second = Node::Create("Second");
  second->AddComponent<HookProbe>();
  auto* hider = first->AddComponent<HidesOther>();
  hider->other = second->Ref();
  hider->destroySelf = true;
  // Drops the Awake and OnEnable that attaching the probe wrote, leaving just what the frame
  // causes.
  Journal().clear();
  platform::Engine::Frame(0.0);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Second.OnDisable", "Second.OnDestroy"}));
  EXPECT_EQ(Root()->ChildCount(), 0);
}

TEST_F(NodeTest, WorldPositionAndScaleFollowParents) {
  Node* parent = Node::Create("P");
  parent->SetLocalPosition({100, 50, 0});
  parent->SetLocalScale({2, 2, 1});
  Node* child = Node::Create("C", parent);
  child->SetLocalPosition({10, -5, 0});
  // The parent's scale applies to the child's offset: 100 + 2 * 10 = 120 and 50 + 2 * -5 = 40.
  // Setting a world position inverts this: (0 - 100) / 2 = -50 and (0 - 50) / 2 = -25.
  EXPECT_EQ(child->WorldPosition(), (Vec3{120, 40, 0}));
  EXPECT_EQ(child->WorldScale(), (Vec3{2, 2, 1}));
  child->SetWorldPosition({0, 0, 0});
  EXPECT_EQ(child->LocalPosition(), (Vec3{-50, -25, 0}));
}

}  // namespace
