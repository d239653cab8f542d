/*
 * Switches a behaviour on and off, running the hooks that are due, and forwards routine calls to
 * the platform's free functions, with the node as owner where one is needed.
 */
#include "platform/Behaviour.h"

#include "platform/Engine.h"
#include "platform/Node.h"

namespace platform {

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Engine::SceneChanged();
  Node* n = node();
  // On an inactive node only the flag changes; no hook runs here.
  if (!n || !n->ActiveInHierarchy()) return;
  if (enabled && !live_) {
    if (!awoken_) {
      // Set before the call, so a SetEnabled inside Awake cannot run Awake again.
      awoken_ = true;
      Awake();
    }
    // Awake may itself have disabled the behaviour or hidden the node, so the conditions are
    // tested again.
    if (enabled_ && !live_ && n->ActiveInHierarchy()) {
      live_ = true;
      OnEnable();
    }
  } else if (!enabled && live_) {
    live_ = false;
    OnDisable();
  }
}

bool Behaviour::IsActiveAndEnabled() const { return enabled_ && node() && node()->ActiveInHierarchy(); }

RoutineHandle Behaviour::StartRoutine(Routine routine) { return platform::StartRoutine(node(), std::move(routine)); }

void Behaviour::StopRoutine(RoutineHandle handle) { platform::StopRoutine(handle); }

void Behaviour::StopAllRoutines() { platform::StopAllRoutines(node()); }

RoutineHandle Behaviour::Invoke(std::function<void()> call, double seconds) {
  return platform::Invoke(node(), std::move(call), seconds);
}

}  // namespace platform
