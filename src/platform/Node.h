#pragma once
// A node of the scene tree: the engine's view object. A parent owns its
// children; everyone else holds a NodeRef or a plain pointer for the moment.
//
// Coordinates are those of a 1080 x 1920 portrait canvas with the origin at
// its centre and y up; a node's position is the offset of its centre from its
// parent's centre. Draw order is parent first, then children in sibling
// order, so the last drawn is the topmost.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/NodeRef.h"
#include "platform/Routine.h"
#include "platform/Vec2.h"
#include "platform/Vec3.h"

namespace platform {

class Node : public std::enable_shared_from_this<Node> {
 public:
  // A new node under parent, or under the scene root when parent is null.
  // Under a destroyed parent it is made destroyed (logged), never dangling.
  static Node* Create(std::string name = "Node", Node* parent = nullptr);
  // A node outside the scene (never active in the hierarchy until parented).
  static std::shared_ptr<Node> CreateDetached(std::string name = "Node");
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& Name() const { return name_; }
  // A number no other node of this run has: how the page names a node it
  // mirrors, safe against a new node made where an old one was.
  std::uint64_t Id() const { return id_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Hiding a node ends the routines of every node that stops being active.
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyed_; }

  Node* Parent() const { return parent_; }
  // A snapshot: safe to walk while destroying or moving children.
  std::vector<Node*> Children() const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node* Child(int index) const {
    return index >= 0 && index < ChildCount() ? children_[static_cast<std::size_t>(index)].get() : nullptr;
  }
  // Moves under parent (the scene root when null) at index (-1 = last).
  // The local position is kept.
  void SetParent(Node* parent, int index = -1);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Relative slash path ("DungeonDic/Status_Gold/Text_Gold"), inactive nodes included.
  Node* Find(std::string_view path) const;
  // Depth first among active descendants (this node excluded).
  Node* FindByName(std::string_view name) const;
  // First node with the tag in the scene, in hierarchy order.
  static Node* FindWithTag(std::string_view tag);
  // A path from the scene root, or "//Name/below": the first active node of
  // that name anywhere, then a path under it (tools and test hooks).
  static Node* FindInScene(std::string_view path);
  static std::vector<Node*> FindAllWithTag(std::string_view tag);
  // Path from the scene root ("Canvas/UI_Dynamic/cPanel_Com").
  std::string Path() const;
  bool IsChildOf(const Node* ancestor) const;

  Vec3 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec3 position) { position_ = position; }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale) { scale_ = scale; }
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size) { size_ = size; }
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 position);
  Vec3 WorldScale() const;
  // Drawn children outside this node's rectangle are cut (scroll views).
  bool ClipsChildren() const { return clipsChildren_; }
  void SetClipsChildren(bool clips) { clipsChildren_ = clips; }

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  // Attaches an already made component (the component registry uses it).
  Component* Attach(std::unique_ptr<Component> component);
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (T* t = CastTo<T>(c.get())) return t;
    return nullptr;
  }
  // This node first, then descendants depth first; inactive ones only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitComponents(includeInactive, [&](Component* c) {
      found = CastTo<T>(c);
      return found != nullptr;
    });
    return found;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> all;
    VisitComponents(includeInactive, [&](Component* c) {
      if (T* t = CastTo<T>(c)) all.push_back(t);
      return false;
    });
    return all;
  }
  // This node, then its ancestors.
  template <typename T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent_)
      if (T* t = n->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Whether this node or any below it has a component of the layout pass, a
  // picture or label the ray cast may hit, or a behaviour: passes that need
  // none of them skip the whole subtree.
  bool HasLayoutParts() const { return layoutParts_ > 0; }
  bool HasRaycastTargets() const { return raycastTargets_ > 0; }
  bool HasBehaviours() const { return behaviours_ > 0; }

  // The component as T, or nullptr: built-in kinds by their bit, others by a cast.
  template <typename T>
  static T* CastTo(Component* c) {
    if constexpr (KindBitOf<T> != 0) return c->Is(KindBitOf<T>) ? static_cast<T*>(c) : nullptr;
    else return dynamic_cast<T*>(c);
  }

  NodeRef Ref() { return NodeRef(shared_from_this()); }

 private:
  friend void Destroy(Node* node);
  friend class RoutineScheduler;
  friend class Engine;
  explicit Node(std::string name);

  // Calls visit on each component of the subtree until it returns true.
  bool VisitComponents(bool includeInactive, const std::function<bool(Component*)>& visit) const;
  void ApplyActivation();
  void CollectSubtree(std::vector<std::shared_ptr<Node>>& out);
  void RemoveFromParent();
  // Adds to the subtree counts of this node and every ancestor.
  void AddToCounts(int layoutParts, int raycastTargets, int behaviours);

  std::string name_;
  std::uint64_t id_;
  std::string tag_;
  Node* parent_ = nullptr;
  std::vector<std::shared_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<RoutineHandle> routines_;
  Vec3 position_{};
  Vec3 scale_ = Vec3::One();
  Vec2 size_{100.0f, 100.0f};
  // Counts over the subtree, this node included.
  int layoutParts_ = 0;
  int raycastTargets_ = 0;
  int behaviours_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyed_ = false;
  bool clipsChildren_ = false;
  bool isSceneRoot_ = false;
};

// Destroys the node and its subtree now: OnDisable and OnDestroy run, its
// routines end, it leaves its parent and every NodeRef to it reads false.
// The memory itself is released at the end of the frame, so code that is
// running on the node may finish.
void Destroy(Node* node);
// The same after delaySeconds of game time.
void Destroy(Node* node, double delaySeconds);

}  // namespace platform
