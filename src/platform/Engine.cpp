/*
 * Runs the game in discrete steps over one shared state object that holds the clock, the scene
 * root, the cached behaviour list and the destroyed nodes. Frame and Advance both turn seconds
 * into whole microseconds and hand them to Step, which does the work of a frame in a fixed order.
 * Scene changes only mark the behaviour list stale, and the next step rebuilds it. Destroyed nodes
 * wait in a graveyard until the step ends.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/EventSystem.h"
#include "platform/Layout.h"
#include "platform/Motion.h"
#include "platform/Node.h"
#include "platform/PointerInput.h"
#include "platform/RoutineScheduler.h"
#include "platform/Screen.h"
#include "platform/Tweens.h"

namespace platform {
namespace {

struct EngineState {
  std::shared_ptr<Node> root;
  // Owning references: they keep destroyed nodes allocated while raw pointers to them may still be
  // in use during the frame.
  std::vector<std::shared_ptr<Node>> graveyard;
  std::vector<std::function<void()>> resetHooks;
  std::int64_t nowMicros = 0;
  std::int64_t deltaMicros = 0;
  std::uint64_t frames = 0;
  double maxFrameSeconds = 0.25;
  // One sixtieth of a second, rounded to whole microseconds.
  std::int64_t advanceStepMicros = 16'667;
  // The behaviours to update, in tree order, gathered again only after the
  // scene changed; `updating` is the copy a frame walks.
  std::vector<Behaviour*> behaviours;
  std::vector<Behaviour*> updating;
  bool behavioursStale = true;
};

EngineState& State() {
  static EngineState state;
  return state;
}

// Appends a node's own behaviours before those of its children, so parents update first. Only
// children are tested for being active; the caller answers for the node it passes in.
void CollectBehaviours(Node* node, std::vector<Behaviour*>& out) {
  for (const auto& c : node->Components())
    if (c->Is(ComponentKind::Behaviour))
      if (Behaviour* b = static_cast<Behaviour*>(c.get()); b->enabled()) out.push_back(b);
  for (int i = 0; i < node->ChildCount(); ++i) {
    Node* child = node->Child(i);
    if (child->ActiveInHierarchy() && child->HasBehaviours()) CollectBehaviours(child, out);
  }
}

// Layout runs before input so that ray casts see this frame's positions. The clock moves to the
// target only after the routines have run, so Update still reads the time at which the frame
// began, while tweens already see the new time.
void Step(std::int64_t dtMicros) {
  EngineState& s = State();
  const std::int64_t target = s.nowMicros + dtMicros;
  s.deltaMicros = dtMicros;
  ++s.frames;

  Layout::Apply(Engine::Root());
  EventSystem::Current().ProcessFrame();

  // Behaviours are gathered first; each is checked again right before its
  // call, because an earlier Update may hide or destroy it.
  if (s.behavioursStale) {
    s.behaviours.clear();
    CollectBehaviours(Engine::Root(), s.behaviours);
    s.behavioursStale = false;
  }
  std::vector<Behaviour*> behaviours;
  behaviours.swap(s.updating);  // a frame run from inside an Update gets a list of its own
  // Walks a copy, because a frame run from inside an Update may rebuild the shared list during
  // this loop.
  behaviours.assign(s.behaviours.begin(), s.behaviours.end());
  for (Behaviour* b : behaviours)
    if (b->IsActiveAndEnabled() && !b->node()->IsDestroyed()) b->Update();
  behaviours.clear();
  // Hands the emptied buffer back so the next frame can reuse its capacity.
  s.updating.swap(behaviours);

  RoutineScheduler::Instance().RunDue(target, s.nowMicros);
  s.nowMicros = target;

  Tweens::Update(static_cast<float>(static_cast<double>(dtMicros) / 1e6));
  PointerInput::Current().EndFrame();
  Engine::ReleaseDestroyed();
}

}  // namespace

// Zero, negative and NaN input all give 0. A sixtieth of a second becomes 16667.
std::int64_t Engine::ToMicros(double seconds) {
  if (!(seconds > 0.0)) return 0;  // also catches NaN
  return static_cast<std::int64_t>(std::llround(seconds * 1e6));
}

// NaN and infinity count as 0, and with the default limit 3 seconds become 0.25. A length of 0
// still runs a full step, so input is handled and the frame count rises.
void Engine::Frame(double dtSeconds) {
  const double dt = std::clamp(std::isfinite(dtSeconds) ? dtSeconds : 0.0, 0.0, State().maxFrameSeconds);
  Step(ToMicros(dt));
}

// Splits the time without losing any: 0.05 s is 50000 microseconds, run as 16667, 16667 and 16666
// at the default step. The frame limit does not apply here, and 0 seconds runs no step at all.
void Engine::Advance(double seconds) {
  std::int64_t left = ToMicros(seconds);
  const std::int64_t step = std::max<std::int64_t>(1, State().advanceStepMicros);
  while (left > 0) {
    const std::int64_t dt = std::min(step, left);
    Step(dt);
    left -= dt;
  }
}

double Engine::Time() { return static_cast<double>(State().nowMicros) / 1e6; }
std::int64_t Engine::TimeMicros() { return State().nowMicros; }
double Engine::DeltaTime() { return static_cast<double>(State().deltaMicros) / 1e6; }
std::uint64_t Engine::FrameCount() { return State().frames; }

double Engine::SecondsUntilDue() {
  const PointerInput& input = PointerInput::Current();
  RoutineScheduler& routines = RoutineScheduler::Instance();
  if (Tweens::ActiveCount() > 0 || input.HasPendingEvents() || input.Held() || routines.HasFrameWaiters()) return 0.0;
  const std::int64_t due = routines.NextDue();
  if (due < 0) return -1.0;
  // An overdue wake-up gives 0, since a negative result would mean that nothing is due.
  return static_cast<double>(std::max<std::int64_t>(0, due - State().nowMicros)) / 1e6;
}

void Engine::SetMaxFrameSeconds(double seconds) { State().maxFrameSeconds = std::max(0.0, seconds); }
double Engine::MaxFrameSeconds() { return State().maxFrameSeconds; }
// At least one microsecond, because a step of 0 would keep Advance from ever finishing.
void Engine::SetAdvanceStep(double seconds) { State().advanceStepMicros = std::max<std::int64_t>(1, ToMicros(seconds)); }
double Engine::AdvanceStep() { return static_cast<double>(State().advanceStepMicros) / 1e6; }

// Created on first use and kept through Reset, which destroys only its children. Having no parent
// to take an active state from, the root gets its flag set by hand.
Node* Engine::Root() {
  EngineState& s = State();
  if (!s.root) {
    s.root = Node::CreateDetached("");
    s.root->isSceneRoot_ = true;
    s.root->activeInHierarchy_ = true;
  }
  return s.root.get();
}

// Gathers its own list, so handlers that change the scene do not disturb the walk.
void Engine::Quit() {
  std::vector<Behaviour*> behaviours;
  CollectBehaviours(Root(), behaviours);
  for (Behaviour* b : behaviours)
    if (b->IsActiveAndEnabled() && !b->node()->IsDestroyed()) b->OnApplicationQuit();
}

// Hooks run last, when the old scene is released and the clock reads 0. They stay registered for
// later resets, and one added by a running hook first runs at the next Reset.
void Engine::Reset() {
  EngineState& s = State();
  for (Node* child : Root()->Children()) Destroy(child);
  RoutineScheduler::Instance().StopEverything();
  Tweens::KillEverything();
  PointerInput::Current().Reset();
  EventSystem::Current().Reset();
  Screen::Reset();
  Motion::Reset();
  ReleaseDestroyed();
  s.nowMicros = 0;
  s.deltaMicros = 0;
  s.frames = 0;
  s.maxFrameSeconds = 0.25;
  s.advanceStepMicros = 16'667;
  s.behaviours.clear();
  s.behavioursStale = true;
  // A copy: a hook may add hooks.
  const auto hooks = s.resetHooks;
  for (const auto& hook : hooks) hook();
}

void Engine::SceneChanged() { State().behavioursStale = true; }

void Engine::AddResetHook(std::function<void()> hook) { State().resetHooks.push_back(std::move(hook)); }

void Engine::KeepUntilFrameEnd(std::shared_ptr<Node> node) { State().graveyard.push_back(std::move(node)); }

void Engine::ReleaseDestroyed() {
  // Releasing may run destructors that destroy more; loop until calm.
  auto& graveyard = State().graveyard;
  while (!graveyard.empty()) {
    std::vector<std::shared_ptr<Node>> batch;
    // Swapping empties the graveyard before the batch is destroyed at the end of this pass, so
    // destructors add nodes to a separate list and the loop picks them up.
    batch.swap(graveyard);
  }
}

}  // namespace platform
