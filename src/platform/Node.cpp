/*
 * Keeps the scene tree: parents own their children through shared pointers, and each node owns its
 * components. Moving, activating or destroying a node first brings the links, counts and flags up
 * to date and only then runs the behaviours' hooks, since a hook may change the tree again.
 * ApplyActivation is the meeting point of SetParent and SetActive and decides which hooks are due.
 * Destroyed nodes leave the tree at once, but their memory is kept until the frame's end.
 */
#include "platform/Node.h"

#include <algorithm>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RoutineScheduler.h"

namespace platform {

namespace {
std::uint64_t nextNodeId = 1;
}  // namespace

Node::Node(std::string name) : name_(std::move(name)), id_(nextNodeId++) {}

Node::~Node() = default;

Node* Node::Create(std::string name, Node* parent) {
  std::shared_ptr<Node> node = CreateDetached(std::move(name));
  if (parent && parent->destroyed_) {
    // Nothing would own it: it is born destroyed (handles false) and its
    // memory lasts to the frame's end, so the caller's pointer stays valid.
    Log::Error("Node::Create: the parent of \"" + node->name_ + "\" is destroyed");
    node->destroyed_ = true;
    Engine::KeepUntilFrameEnd(node);
    return node.get();
  }
  // A null parent means the scene root.
  node->SetParent(parent ? parent : Engine::Root());
  return node.get();
}

std::shared_ptr<Node> Node::CreateDetached(std::string name) {
  return std::shared_ptr<Node>(new Node(std::move(name)));
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> out;
  out.reserve(children_.size());
  for (const auto& child : children_) out.push_back(child.get());
  return out;
}

// The counts cover a whole subtree, so a change has to be added to this node and every ancestor.
// Layout uses them to pass over subtrees without layout parts.
void Node::AddToCounts(int layoutParts, int raycastTargets, int behaviours) {
  for (Node* n = this; n; n = n->parent_) {
    n->layoutParts_ += layoutParts;
    n->raycastTargets_ += raycastTargets;
    n->behaviours_ += behaviours;
  }
}

// The parent's list may hold the last owner of this node, so SetParent and Destroy take a shared
// pointer before they call this. The counts are subtracted while parent_ still leads to the
// ancestors.
void Node::RemoveFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  if (it != siblings.end()) siblings.erase(it);
  parent_->AddToCounts(-layoutParts_, -raycastTargets_, -behaviours_);
  parent_ = nullptr;
  Engine::SceneChanged();
}

void Node::SetParent(Node* parent, int index) {
  if (destroyed_ || isSceneRoot_) return;
  if (!parent) parent = Engine::Root();
  if (parent == this || parent->IsChildOf(this) || parent->destroyed_) {
    Log::Error("SetParent: cannot move \"" + name_ + "\" under \"" + parent->name_ + "\"");
    return;
  }
  std::shared_ptr<Node> keep = shared_from_this();
  RemoveFromParent();
  // The index applies to the list after removal. Moving A to index 2 within A, B, C first leaves
  // B, C and then gives B, C, A. An index out of range appends.
  auto& siblings = parent->children_;
  const int count = static_cast<int>(siblings.size());
  const int at = (index < 0 || index > count) ? count : index;
  siblings.insert(siblings.begin() + at, keep);
  parent_ = parent;
  parent->AddToCounts(layoutParts_, raycastTargets_, behaviours_);
  Engine::SceneChanged();
  // Runs after the new link is in place, since it reads the new parent's state. A move between two
  // active parents changes no flag and so runs no hook.
  ApplyActivation();
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return 0;
}

// The index is the node's final place, clamped to the list: moving A to 2 in A, B, C, D gives B,
// C, A, D.
void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const int from = SiblingIndex();
  const int last = static_cast<int>(siblings.size()) - 1;
  const int to = std::clamp(index, 0, last);
  if (from == to) return;
  std::shared_ptr<Node> keep = siblings[static_cast<std::size_t>(from)];
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + to, keep);
  Engine::SceneChanged();
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->ChildCount() - 1);
}

// Under an inactive parent this only records the wish; it takes effect when the ancestors become
// active.
void Node::SetActive(bool active) {
  if (destroyed_ || activeSelf_ == active) return;
  activeSelf_ = active;
  ApplyActivation();
}

// Lists parents before children, which ApplyActivation depends on, and the shared pointers keep
// the nodes alive while hooks run.
void Node::CollectSubtree(std::vector<std::shared_ptr<Node>>& out) {
  out.push_back(shared_from_this());
  for (const auto& child : children_) child->CollectSubtree(out);
}

// Recomputes "active in hierarchy" below and including this node, then runs
// the hooks of every node whose state changed. The hooks may change the tree,
// so each call first checks that its node is still in the state it is told of.
void Node::ApplyActivation() {
  std::vector<std::shared_ptr<Node>> nodes;
  CollectSubtree(nodes);
  std::vector<Node*> disabled;
  std::vector<Node*> enabled;
  for (const auto& n : nodes) {
    const bool was = n->activeInHierarchy_;
    // The parent's flag is already up to date here because parents come first in the list. A node
    // without a parent counts as inactive.
    const bool now = !n->destroyed_ && n->activeSelf_ && n->parent_ && n->parent_->activeInHierarchy_;
    n->activeInHierarchy_ = now;
    if (was && !now) disabled.push_back(n.get());
    if (!was && now) enabled.push_back(n.get());
  }
  if (!disabled.empty() || !enabled.empty()) Engine::SceneChanged();
  for (Node* n : disabled) {
    if (n->activeInHierarchy_) continue;
    RoutineScheduler::Instance().StopAll(n);
    // Goes by index because a hook may attach a component and so move the array. Components added
    // meanwhile lie past `count`; Attach itself wakes them when the node is active.
    const std::size_t count = n->components_.size();
    for (std::size_t i = 0; i < count && i < n->components_.size(); ++i) {
      Behaviour* b = n->components_[i]->AsBehaviour();
      if (b && b->live_) {
        // Cleared before the call, so that a hook which deactivates the node again does not run
        // OnDisable twice.
        b->live_ = false;
        b->OnDisable();
      }
    }
  }
  for (Node* n : enabled) {
    const std::size_t count = n->components_.size();
    for (std::size_t i = 0; i < count && i < n->components_.size(); ++i) {
      if (!n->activeInHierarchy_) break;
      Behaviour* b = n->components_[i]->AsBehaviour();
      if (!b) continue;
      // Awake runs once in a behaviour's life, even when it is not enabled. It may switch off the
      // behaviour or its node, so both are tested again before OnEnable.
      if (!b->awoken_) {
        b->awoken_ = true;
        b->Awake();
      }
      if (b->enabled_ && !b->live_ && n->activeInHierarchy_) {
        b->live_ = true;
        b->OnEnable();
      }
    }
  }
}

// Takes ownership. The kind bits are set before the counts, which read them. On an inactive node
// Awake waits until ApplyActivation finds the node active.
Component* Node::Attach(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  Component* c = component.get();
  c->node_ = this;
  c->kinds_ = c->KindBits();
  if (c->TakesPartInLayout()) c->kinds_ |= ComponentKind::Layout;
  components_.push_back(std::move(component));
  AddToCounts(c->Is(ComponentKind::Layout) ? 1 : 0, c->Is(ComponentKind::Image | ComponentKind::Label) ? 1 : 0,
              c->Is(ComponentKind::Behaviour) ? 1 : 0);
  Engine::SceneChanged();
  if (Behaviour* b = c->AsBehaviour(); b && activeInHierarchy_) {
    b->awoken_ = true;
    b->Awake();
    if (b->enabled_ && !b->live_ && activeInHierarchy_) {
      b->live_ = true;
      b->OnEnable();
    }
  }
  return c;
}

// Visits a node's own components before its children's and stops at the first true. The lists are
// walked directly, so `visit` must not add or remove components or children on the way.
bool Node::VisitComponents(bool includeInactive, const std::function<bool(Component*)>& visit) const {
  if (!includeInactive && !activeInHierarchy_) return false;
  for (const auto& c : components_)
    if (visit(c.get())) return true;
  for (const auto& child : children_)
    if (child->VisitComponents(includeInactive, visit)) return true;
  return false;
}

// An empty path gives this node, and empty parts are skipped, so "a//b" reads as "a/b". Inactive
// children are found too. The first child of a matching name is taken, with no return to a later
// one if the rest of the path fails.
Node* Node::Find(std::string_view path) const {
  const Node* at = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Node* next = nullptr;
    for (const auto& child : at->children_)
      if (child->name_ == part) { next = child.get(); break; }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<Node*>(at);
}

// Depth first, leaving out inactive children with everything below them; this node itself is not
// tested.
Node* Node::FindByName(std::string_view name) const {
  for (const auto& child : children_) {
    if (!child->activeInHierarchy_) continue;
    if (child->name_ == name) return child.get();
    if (Node* found = child->FindByName(name)) return found;
  }
  return nullptr;
}

namespace {
void CollectTagged(Node* node, std::string_view tag, std::vector<Node*>& out, bool firstOnly) {
  for (int i = 0; i < node->ChildCount(); ++i) {
    Node* child = node->Child(i);
    if (!child->ActiveInHierarchy()) continue;
    if (child->Tag() == tag) {
      out.push_back(child);
      if (firstOnly) return;
    }
    CollectTagged(child, tag, out, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}
}  // namespace

// "//Panel/Title" looks for the first active Panel at any depth, then for Title directly below it.
// Without the two slashes the path starts at the root.
Node* Node::FindInScene(std::string_view path) {
  Node* root = Engine::Root();
  if (path.substr(0, 2) != "//") return root->Find(path);
  const std::string_view rest = path.substr(2);
  const auto slash = rest.find('/');
  Node* node = root->FindByName(rest.substr(0, slash));
  if (node && slash != std::string_view::npos) node = node->Find(rest.substr(slash + 1));
  return node;
}

Node* Node::FindWithTag(std::string_view tag) {
  std::vector<Node*> found;
  CollectTagged(Engine::Root(), tag, found, true);
  return found.empty() ? nullptr : found.front();
}

std::vector<Node*> Node::FindAllWithTag(std::string_view tag) {
  std::vector<Node*> found;
  CollectTagged(Engine::Root(), tag, found, false);
  return found;
}

// The scene root's name is left out, so the result has the form that FindInScene takes.
std::string Node::Path() const {
  std::vector<const Node*> chain;
  for (const Node* n = this; n && !n->isSceneRoot_; n = n->parent_) chain.push_back(n);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += (*it)->name_;
  }
  return path;
}

bool Node::IsChildOf(const Node* ancestor) const {
  for (const Node* n = parent_; n; n = n->parent_)
    if (n == ancestor) return true;
  return false;
}

Vec3 Node::WorldScale() const {
  Vec3 s = scale_;
  for (const Node* n = parent_; n; n = n->parent_) s = Scale(s, n->scale_);
  return s;
}

// With a parent at x 100 and scale 2, a local x of 5 lies at 100 + 5 * 2 = 110.
Vec3 Node::WorldPosition() const {
  if (!parent_) return position_;
  return parent_->WorldPosition() + Scale(position_, parent_->WorldScale());
}

void Node::SetWorldPosition(Vec3 position) {
  if (!parent_) {
    position_ = position;
    return;
  }
  const Vec3 base = parent_->WorldPosition();
  const Vec3 s = parent_->WorldScale();
  // The inverse of WorldPosition: (110 - 100) / 2 = 5. An axis scaled to zero has no inverse and
  // gets 0.
  auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
  const Vec3 d = position - base;
  position_ = {div(d.x, s.x), div(d.y, s.y), div(d.z, s.z)};
}

void Destroy(Node* node) {
  if (!node || node->destroyed_) return;
  if (node->isSceneRoot_) {
    Log::Error("Destroy: the scene root cannot be destroyed");
    return;
  }
  std::shared_ptr<Node> keep = node->shared_from_this();
  std::vector<std::shared_ptr<Node>> nodes;
  node->CollectSubtree(nodes);
  // Gone at once for everyone: out of the tree, handles false, no routines.
  node->RemoveFromParent();
  Engine::KeepUntilFrameEnd(keep);
  // The whole subtree is marked before any hook runs, so a hook sees all of it as destroyed, and
  // destroying one of these nodes again returns at once.
  for (const auto& n : nodes) {
    n->destroyed_ = true;
    n->activeInHierarchy_ = false;
    RoutineScheduler::Instance().StopAll(n.get());
  }
  for (const auto& n : nodes) {
    const std::size_t count = n->components_.size();
    for (std::size_t i = 0; i < count && i < n->components_.size(); ++i) {
      Behaviour* b = n->components_[i]->AsBehaviour();
      if (!b) continue;
      if (b->live_) {
        b->live_ = false;
        b->OnDisable();
      }
      // A behaviour that never woke gets no OnDestroy.
      if (b->awoken_) b->OnDestroy();
    }
  }
}

namespace {
Routine DestroyLater(NodeRef target, double seconds) {
  co_await Wait(seconds);
  // The node may have been destroyed during the wait; the handle is then false.
  if (target) Destroy(target.get());
}
}  // namespace

void Destroy(Node* node, double delaySeconds) {
  if (!node || node->IsDestroyed()) return;
  if (delaySeconds <= 0.0) {
    Destroy(node);
    return;
  }
  // Runs on the root, because deactivating a node stops the node's own routines and would cancel
  // the delayed destruction.
  StartRoutine(Engine::Root(), DestroyLater(node->Ref(), delaySeconds));
}

Node* NodeRef::get() const {
  // expired() has to come before IsDestroyed(), which reads through the raw pointer and needs the
  // node's memory to exist.
  if (raw_ == nullptr || weak_.expired() || raw_->IsDestroyed()) return nullptr;
  return raw_;
}

}  // namespace platform
