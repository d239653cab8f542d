#pragma once
// The base of the game's view code: hooks the engine calls as the node is
// created, shown, updated, hidden, destroyed and as the app quits.
#include <functional>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace platform {
class Node;
void Destroy(Node* node);
}  // namespace platform

namespace platform {

class Behaviour : public Component {
 public:
  // Once, when the node is first active in the scene (at once for an active
  // node, after the whole tree is built for a template).
  virtual void Awake() {}
  // Each time the behaviour becomes enabled on an active node.
  virtual void OnEnable() {}
  // Every frame while enabled and active in the hierarchy.
  virtual void Update() {}
  // When it stops being enabled and active (hidden, disabled or destroyed).
  virtual void OnDisable() {}
  // When its node is destroyed (only if Awake ran).
  virtual void OnDestroy() {}
  // When the app quits, on active nodes.
  virtual void OnApplicationQuit() {}

  Behaviour* AsBehaviour() final { return this; }

  // View code acts on its node: it is never copied (Clone gives null).
  Behaviour() = default;
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on a node active in the hierarchy.
  bool IsActiveAndEnabled() const;

  // Routines owned by this behaviour's node.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  RoutineHandle Invoke(std::function<void()> call, double seconds);

 protected:
  std::uint16_t KindBits() const override { return ComponentKind::Behaviour; }

 private:
  friend class Node;
  friend void Destroy(Node* node);
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable ran and OnDisable has not yet
};

template <>
inline constexpr std::uint16_t KindBitOf<Behaviour> = ComponentKind::Behaviour;

}  // namespace platform
