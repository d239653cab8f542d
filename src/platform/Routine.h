#pragma once
// Timed steps as C++20 coroutines, each owned by a node. The first part runs
// inside StartRoutine; a routine ends for good (its frame and locals are
// released) when its owner is hidden or destroyed, or when it is stopped.
//
//   Routine Blink(Node* n) { for (;;) { n->SetActive(...); co_await Wait(0.5); } }
//   RoutineHandle h = StartRoutine(owner, Blink(node));
#include <cstdint>
#include <functional>

#include "platform/Coroutine.h"

namespace platform {

class Node;

class Routine {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  struct promise_type {
    std::uint32_t slot = 0;                        // scheduler slot of the routine tree
    coro::coroutine_handle<promise_type> continuation;  // the routine awaiting this one

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    // A finished routine stays suspended; the scheduler then resumes the one
    // that awaited it. No symmetric transfer: the web toolchain cannot make
    // the tail calls it needs.
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  bool Valid() const { return static_cast<bool>(handle_); }
  // Hands the frame over (the scheduler owns it from then on).
  Handle Release() { Handle h = handle_; handle_ = {}; return h; }

  // co_await another routine: it runs inside this one, under the same owner.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    // Runs the child's first part; false (go on at once) when it is done.
    bool await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() && { return Awaiter{handle_}; }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Names one started routine. Stays valid (and harmless) after it ended.
struct RoutineHandle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// co_await Wait(seconds): resumes after that many game seconds, at exactly
// the due time when time is advanced. Zero or less waits for the next frame.
struct Wait {
  explicit Wait(double seconds) : seconds(seconds) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// co_await NextFrame(): resumes in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Starts the routine under owner and runs its first part now. An owner that
// is missing or not active in the hierarchy gets no routine (logged).
RoutineHandle StartRoutine(Node* owner, Routine routine);
void StopRoutine(RoutineHandle handle);
void StopAllRoutines(Node* owner);
// True while the routine has not ended.
bool IsRunning(RoutineHandle handle);
// A delayed call: a routine under owner that waits, then calls.
RoutineHandle Invoke(Node* owner, std::function<void()> call, double seconds);

}  // namespace platform
