#pragma once
// Keeps every running routine: who owns it, where it waits and until when.
// Wake-ups are kept in integer microseconds so that equal waits add up
// exactly, and equal due times resume in the order they were asked for.
#include <cstdint>
#include <queue>
#include <vector>

#include "platform/Routine.h"

namespace platform {

class RoutineScheduler {
 public:
  static RoutineScheduler& Instance();

  RoutineHandle Start(Node* owner, Routine::Handle root);
  void Stop(RoutineHandle handle);
  void StopAll(Node* owner);
  void StopEverything();
  bool IsRunning(RoutineHandle handle) const;
  std::size_t RunningCount() const { return running_; }

  // Called by the awaiters from inside the routine that is running.
  void ScheduleWait(std::uint32_t slot, std::int64_t micros);
  void ScheduleNextFrame(std::uint32_t slot);
  void SetLeaf(std::uint32_t slot, Routine::Handle leaf);

  // Resumes the routines waiting for this frame, then every wake-up due at or
  // before target in due order; now follows each wake-up's due time.
  void RunDue(std::int64_t targetMicros, std::int64_t& nowMicros);
  // The earliest pending due time, or -1.
  std::int64_t NextDue();
  // A routine waits for the next frame.
  bool HasFrameWaiters() const { return !nextFrame_.empty(); }

 private:
  struct Slot {
    Routine::Handle root;
    Routine::Handle leaf;  // the innermost routine of the tree, where it waits
    Node* owner = nullptr;
    std::uint32_t generation = 1;
    std::uint32_t waitToken = 0;
    bool used = false;
    bool runningNow = false;
    bool killed = false;
  };
  struct WakeUp {
    std::int64_t due;
    std::uint64_t order;
    std::uint32_t slot;
    std::uint32_t token;
    friend bool operator>(const WakeUp& a, const WakeUp& b) {
      return a.due != b.due ? a.due > b.due : a.order > b.order;
    }
  };

  void Resume(std::uint32_t slot);
  void Finish(std::uint32_t slot);
  bool Live(std::uint32_t slot, std::uint32_t token) const;

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::priority_queue<WakeUp, std::vector<WakeUp>, std::greater<WakeUp>> timed_;
  std::vector<WakeUp> nextFrame_;
  std::uint64_t order_ = 0;
  std::size_t running_ = 0;
};

}  // namespace platform
