/*
 * Runs coroutines in reusable slots. Start puts a root routine in a slot and resumes it until it
 * suspends; an awaiter then files a wake-up through ScheduleWait, and RunDue resumes the slot when
 * that falls due. A slot's leaf is the innermost awaited routine, the one to resume, while
 * destroying its root ends the whole tree. Handles carry a generation and wake-ups a token, so
 * both go stale by a counter change and need no search through the queues.
 */
#include "platform/RoutineScheduler.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"

namespace platform {

RoutineScheduler& RoutineScheduler::Instance() {
  static RoutineScheduler scheduler;
  return scheduler;
}

RoutineHandle RoutineScheduler::Start(Node* owner, Routine::Handle root) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  slot.root = root;
  slot.leaf = root;
  slot.owner = owner;
  slot.used = true;
  slot.killed = false;
  slot.runningNow = false;
  ++slot.waitToken;
  root.promise().slot = index;
  ++running_;
  const RoutineHandle handle{index, slot.generation};
  // Listed before the first part runs, so a StopAll from inside it finds the routine and Finish
  // can take it off the list. The handle is a copy because Resume may grow slots_ and leave the
  // slot reference dangling.
  owner->routines_.push_back(handle);
  Resume(index);
  return handle;
}

void RoutineScheduler::Resume(std::uint32_t index) {
  slots_[index].runningNow = true;
  for (;;) {
    Routine::Handle leaf = slots_[index].leaf;
    leaf.resume();
    // The vector may have grown while the routine ran.
    Slot& slot = slots_[index];
    // The leaf is read from the slot again, since awaiting a child inside resume() moves it.
    if (slot.killed || !slot.leaf.done()) break;
    // An awaited routine ended: the one that awaited it goes on.
    Routine::Handle next = slot.leaf.promise().continuation;
    if (!next) break;
    slot.leaf = next;
  }
  Slot& slot = slots_[index];
  slot.runningNow = false;
  if (slot.killed || slot.root.done()) Finish(index);
}

void RoutineScheduler::Finish(std::uint32_t index) {
  Slot& slot = slots_[index];
  const RoutineHandle handle{index, slot.generation};
  Node* owner = slot.owner;
  Routine::Handle root = slot.root;
  slot.root = {};
  slot.leaf = {};
  slot.owner = nullptr;
  slot.used = false;
  slot.killed = false;
  ++slot.waitToken;
  // Raising the generation makes old handles to this slot fail IsRunning. Zero marks an empty
  // handle, so a wrap skips it.
  if (++slot.generation == 0) slot.generation = 1;
  free_.push_back(index);
  --running_;
  if (owner) {
    auto& list = owner->routines_;
    list.erase(std::remove(list.begin(), list.end(), handle), list.end());
  }
  // Last: destroying the frame runs the routine's local destructors, which
  // may start or stop other routines.
  if (root) root.destroy();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!IsRunning(handle)) return;
  Slot& slot = slots_[handle.slot];
  if (slot.runningNow) {
    // It stops itself (or its owner); the frame goes when it suspends.
    slot.killed = true;
    ++slot.waitToken;
    return;
  }
  Finish(handle.slot);
}

void RoutineScheduler::StopAll(Node* owner) {
  if (!owner || owner->routines_.empty()) return;
  // A copy, because Finish erases from the owner's list while this loop runs.
  const std::vector<RoutineHandle> handles = owner->routines_;
  for (RoutineHandle h : handles) Stop(h);
}

void RoutineScheduler::StopEverything() {
  for (std::uint32_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].used) Stop(RoutineHandle{i, slots_[i].generation});
  nextFrame_.clear();
  timed_ = {};
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return handle.generation != 0 && handle.slot < slots_.size() && slots_[handle.slot].used &&
         slots_[handle.slot].generation == handle.generation && !slots_[handle.slot].killed;
}

bool RoutineScheduler::Live(std::uint32_t index, std::uint32_t token) const {
  return index < slots_.size() && slots_[index].used && !slots_[index].killed &&
         slots_[index].waitToken == token;
}

void RoutineScheduler::ScheduleWait(std::uint32_t index, std::int64_t micros) {
  Slot& slot = slots_[index];
  if (slot.killed) return;
  // The new token voids a wake-up filed earlier: if 7 was pending, the slot moves to 8 and Live
  // rejects the 7.
  const std::uint32_t token = ++slot.waitToken;
  if (micros <= 0) {
    nextFrame_.push_back({0, order_++, index, token});
    return;
  }
  timed_.push({Engine::TimeMicros() + micros, order_++, index, token});
}

void RoutineScheduler::ScheduleNextFrame(std::uint32_t index) { ScheduleWait(index, 0); }

void RoutineScheduler::SetLeaf(std::uint32_t index, Routine::Handle leaf) {
  slots_[index].leaf = leaf;
}

void RoutineScheduler::RunDue(std::int64_t targetMicros, std::int64_t& nowMicros) {
  std::vector<WakeUp> frame;
  // Taken out as a batch, so a routine that asks for the next frame again lands in the emptied
  // list and runs on the next call, not in this loop.
  frame.swap(nextFrame_);
  for (const WakeUp& w : frame)
    if (Live(w.slot, w.token)) Resume(w.slot);
  while (!timed_.empty() && timed_.top().due <= targetMicros) {
    const WakeUp w = timed_.top();
    timed_.pop();
    if (!Live(w.slot, w.token)) continue;
    // With a target of 1000000 and wake-ups due at 400000 and 900000, nowMicros becomes 400000,
    // then 900000, each before its resume. An overdue wake-up does not turn it back.
    if (w.due > nowMicros) nowMicros = w.due;
    Resume(w.slot);
  }
}

std::int64_t RoutineScheduler::NextDue() {
  while (!timed_.empty() && !Live(timed_.top().slot, timed_.top().token)) timed_.pop();
  return timed_.empty() ? -1 : timed_.top().due;
}

// ---- Routine, awaiters and the free functions ----

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::promise_type::unhandled_exception() { std::terminate(); }

// The child takes over the parent's slot, so its waits wake the same tree. The leaf is set before
// resume() because the child may await in turn and move it deeper; it goes back to the parent only
// when the child ran to its end without staying suspended.
bool Routine::Awaiter::await_suspend(Handle parent) noexcept {
  RoutineScheduler& scheduler = RoutineScheduler::Instance();
  const std::uint32_t slot = parent.promise().slot;
  child.promise().slot = slot;
  child.promise().continuation = parent;
  scheduler.SetLeaf(slot, child);
  child.resume();
  if (!child.done()) return true;
  scheduler.SetLeaf(slot, parent);
  return false;
}

void Wait::await_suspend(Routine::Handle h) const noexcept {
  RoutineScheduler::Instance().ScheduleWait(h.promise().slot, Engine::ToMicros(seconds));
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  RoutineScheduler::Instance().ScheduleNextFrame(h.promise().slot);
}

RoutineHandle StartRoutine(Node* owner, Routine routine) {
  if (!routine.Valid()) return {};
  // A routine refused here was not released, so its frame is destroyed with the parameter.
  if (!owner || !owner->ActiveInHierarchy()) {
    Log::Error(std::string("StartRoutine: \"") + (owner ? owner->Name() : std::string("null")) +
               "\" is not active, the routine does not run");
    return {};
  }
  return RoutineScheduler::Instance().Start(owner, routine.Release());
}

void StopRoutine(RoutineHandle handle) { RoutineScheduler::Instance().Stop(handle); }

void StopAllRoutines(Node* owner) { RoutineScheduler::Instance().StopAll(owner); }

bool IsRunning(RoutineHandle handle) { return RoutineScheduler::Instance().IsRunning(handle); }

namespace {
// Both parameters are taken by value: the coroutine frame keeps them until the wake-up, long after
// Invoke has returned.
Routine CallLater(std::function<void()> call, double seconds) {
  co_await Wait(seconds);
  if (call) call();
}
}  // namespace

RoutineHandle Invoke(Node* owner, std::function<void()> call, double seconds) {
  return StartRoutine(owner, CallLater(std::move(call), seconds));
}

}  // namespace platform
