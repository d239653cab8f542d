#pragma once
// Something attached to a node: the built-in UI pieces and, through
// Behaviour, the game's own view code. A node owns its components.
#include <cstdint>
#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace platform {

class Node;
class Behaviour;

// What a component is, as bits read once when it is attached; the frame, the
// layout pass and the ray cast test these bits instead of casting.
namespace ComponentKind {
enum : std::uint16_t {
  Behaviour = 1u << 0,
  Image = 1u << 1,
  Label = 1u << 2,
  Button = 1u << 3,
  InputBlocker = 1u << 4,
  ScrollRect = 1u << 5,
  ContentSizeFitter = 1u << 6,
  GridLayout = 1u << 7,
  Slider = 1u << 8,
  // Taking part in the layout pass.
  Layout = 1u << 9,
  Anchor = 1u << 10,
};
}  // namespace ComponentKind

// The kind bit of exactly this built-in class (0 for any other class, even a
// subclass of a built-in one, so those go the slow, always right way).
template <class T>
inline constexpr std::uint16_t KindBitOf = 0;

class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component& operator=(const Component&) = delete;

  // The node this is attached to (never null once attached).
  Node* node() const { return node_; }

  // Fields from a UI template's component entry; unknown keys are ignored.
  virtual void ReadProperties(const nlohmann::json& properties);

  // A copy for a look-alike of the node (CopyLook): a part that only shows
  // copies itself whole, through its copy constructor, so a field added later
  // is copied too; a part that acts (a behaviour, a button, input) gives null.
  // The copy is not attached to any node.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }

  // Where a component is attached is no part of its value: a class that
  // clones itself compares by its own fields (a defaulted ==) on top of this.
  friend bool operator==(const Component&, const Component&) { return true; }

  virtual Behaviour* AsBehaviour() { return nullptr; }
  // True for the components the layout pass runs (fitters, grids, bars, scroll views).
  virtual bool TakesPartInLayout() const { return false; }

  // ComponentKind bits, fixed from attachment on.
  std::uint16_t Kinds() const { return kinds_; }
  bool Is(std::uint16_t kind) const { return (kinds_ & kind) != 0; }

 protected:
  // For Clone: what the subclass holds is copied, the attachment never.
  Component(const Component&) : node_(nullptr), kinds_(0) {}

  // The built-in classes name their bit here.
  virtual std::uint16_t KindBits() const { return 0; }

 private:
  friend class Node;
  Node* node_ = nullptr;
  std::uint16_t kinds_ = 0;
};

}  // namespace platform
