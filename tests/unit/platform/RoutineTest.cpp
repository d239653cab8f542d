/*
 * Runs coroutines on a clock moved by hand and checks which parts ran, in what order and at which
 * microsecond. A routine runs to its first wait inside StartRoutine, then goes on only when
 * Engine::Advance or Engine::Frame moves the engine, and only while its owner is active. The
 * routines note their steps in a Trace that the tests read afterwards, so the Trace has to outlive
 * them.
 */
#include "platform/Routine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "PlatformFixture.h"
#include "platform/RoutineScheduler.h"

namespace {

using platform::Engine;
using platform::Node;
using platform::Routine;
using platform::Wait;

// Both lists grow together, so one index gives a step and the engine time at which it ran.
struct Trace {
  std::vector<std::string> steps;
  std::vector<std::int64_t> times;
  void Note(std::string what) {
    steps.push_back(std::move(what));
    times.push_back(Engine::TimeMicros());
  }
};

// Sets a flag when the routine's frame (and so its locals) is released.
struct Released {
  // Written from the destructor, so the flag must outlive the routine's frame.
  bool* flag;
  ~Released() { *flag = true; }
};

// Notes count + 1 steps: the start and one after each wait. The name is taken by value so that the
// frame holds its own copy across the waits; the trace is only referred to.
Routine Ticks(Trace& t, int count, double step, std::string name = "tick") {
  t.Note(name + " start");
  for (int i = 0; i < count; ++i) {
    co_await Wait(step);
    t.Note(name);
  }
}

Routine Guarded(Trace& t, bool& released) {
  // Lives in the coroutine frame, so the flag turns true whether the routine ends by itself or is
  // cut off at its wait.
  Released guard{&released};
  t.Note("start");
  co_await Wait(1.0);
  t.Note("resumed");
}

class RoutineTest : public PlatformTest {
 protected:
  Node* owner = Node::Create("Owner");
  Trace trace;
};

TEST_F(RoutineTest, FirstPartRunsInsideTheStartingCall) {
  platform::StartRoutine(owner, Ticks(trace, 1, 0.5));
  EXPECT_EQ(trace.steps, std::vector<std::string>{"tick start"});
}

TEST_F(RoutineTest, TenWaitsOfATenthEndAtExactlyOneSecond) {
  // Ten additions of 0.1 in a double fall just short of 1.0. The exact end shows that waits are
  // kept in whole microseconds: 10 * 100,000 = 1,000,000.
  const auto handle = platform::StartRoutine(owner, Ticks(trace, 10, 0.1));
  Engine::Advance(0.999);
  // By 0.999 s nine waits are over, which with the start makes 10 steps; the last one is due a
  // millisecond later.
  EXPECT_EQ(trace.steps.size(), 10u);
  EXPECT_TRUE(platform::IsRunning(handle));
  Engine::Advance(0.001);
  ASSERT_EQ(trace.steps.size(), 11u);
  EXPECT_EQ(trace.times.back(), 1'000'000);
  EXPECT_FALSE(platform::IsRunning(handle));
  for (std::size_t i = 0; i < trace.times.size(); ++i) EXPECT_EQ(trace.times[i], static_cast<std::int64_t>(i) * 100'000);
}

TEST_F(RoutineTest, WakeUpsRunInDueOrderAtTheirOwnTimes) {
  platform::StartRoutine(owner, Ticks(trace, 1, 0.3, "slow"));
  platform::StartRoutine(owner, Ticks(trace, 3, 0.1, "fast"));
  Engine::Advance(1.0);  // in steps much longer than the waits
  // Slow and the third fast step are both due at 300,000. Slow goes first: its wait was set at 0,
  // that of fast only at 200,000.
  EXPECT_EQ(trace.steps, (std::vector<std::string>{"slow start", "fast start", "fast", "fast", "slow", "fast"}));
  EXPECT_EQ(trace.times, (std::vector<std::int64_t>{0, 0, 100'000, 200'000, 300'000, 300'000}));
}

TEST_F(RoutineTest, EndsForGoodWhenTheOwnerIsHiddenOrDestroyed) {
  for (const bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "hidden");
    Node* n = Node::Create("n", owner);
    Trace t;
    bool released = false;
    const auto handle = platform::StartRoutine(n, Guarded(t, released));
    Engine::Advance(0.5);
    if (destroy) platform::Destroy(n);
    else n->SetActive(false);
    EXPECT_TRUE(released);  // frame and locals gone at once
    EXPECT_FALSE(platform::IsRunning(handle));
    // Showing the node again must not revive the routine, otherwise "resumed" would turn up in the
    // steps below.
    if (!destroy) n->SetActive(true);
    Engine::Advance(2.0);
    EXPECT_EQ(t.steps, std::vector<std::string>{"start"});
  }
  // Hiding an ancestor counts too.
  Node* child = Node::Create("child", owner);
  bool released = false;
  platform::StartRoutine(child, Guarded(trace, released));
  owner->SetActive(false);
  EXPECT_TRUE(released);
}

TEST_F(RoutineTest, StopEndsOnlyThatRoutineAndOldHandlesStayHarmless) {
  Trace other;
  const auto a = platform::StartRoutine(owner, Ticks(trace, 5, 0.1));
  const auto b = platform::StartRoutine(owner, Ticks(other, 5, 0.1));
  platform::StopRoutine(a);
  // Stopping a routine that has already ended does nothing.
  platform::StopRoutine(a);
  EXPECT_FALSE(platform::IsRunning(a));
  // A new routine may reuse the slot; the old handle must not stop it.
  Trace third;
  const auto c = platform::StartRoutine(owner, Ticks(third, 1, 0.1));
  platform::StopRoutine(a);
  EXPECT_TRUE(platform::IsRunning(c));
  Engine::Advance(1.0);
  // The stopped routine has only its start, the second its start and five ticks, the third its
  // start and one tick.
  EXPECT_EQ(trace.steps.size(), 1u);
  EXPECT_EQ(other.steps.size(), 6u);
  EXPECT_EQ(third.steps.size(), 2u);
  EXPECT_FALSE(platform::IsRunning(b));
}

TEST_F(RoutineTest, StartOnAHiddenOwnerRunsNothing) {
  owner->SetActive(false);
  const auto handle = platform::StartRoutine(owner, Ticks(trace, 1, 0.1));
  // The handle is empty and not even the part before the first wait has run.
  EXPECT_FALSE(handle);
  EXPECT_TRUE(trace.steps.empty());
  EXPECT_TRUE(log.ContainsSubstring(platform::LogLevel::Error, "StartRoutine"));
}

Routine Child(Trace& t) {
  t.Note("child start");
  co_await Wait(0.2);
  t.Note("child end");
}

Routine Parent(Trace& t) {
  t.Note("parent start");
  // The child starts at once inside this call, and the parent goes on at the same engine time at
  // which the child ends.
  co_await Child(t);
  t.Note("after child");
  co_await platform::NextFrame();
  t.Note("next frame");
}

TEST_F(RoutineTest, AwaitedRoutineRunsInsideItsParent) {
  platform::StartRoutine(owner, Parent(trace));
  EXPECT_EQ(trace.steps, (std::vector<std::string>{"parent start", "child start"}));
  Engine::Advance(0.2);
  EXPECT_EQ(trace.steps.back(), "after child");
  EXPECT_EQ(trace.times.back(), 200'000);
  // NextFrame waits for a frame, not for time, so a frame of zero length is enough.
  Engine::Frame(0.0);
  EXPECT_EQ(trace.steps.back(), "next frame");
  EXPECT_EQ(platform::RoutineScheduler::Instance().RunningCount(), 0u);
}

// Ends without ever waiting, so an awaiting caller must go on at once. The co_return is what makes
// this function a coroutine.
Routine Instant(Trace& t) {
  t.Note("instant");
  co_return;
}

Routine Middle(Trace& t) {
  co_await Instant(t);
  co_await Child(t);
  co_await Wait(0.1);
  t.Note("middle end");
}

Routine Outer(Trace& t) {
  co_await Middle(t);
  co_await Instant(t);
  t.Note("outer end");
}

TEST_F(RoutineTest, NestedRoutinesThatFinishAtOnceOrLaterResumeTheirCallers) {
  const auto handle = platform::StartRoutine(owner, Outer(trace));
  EXPECT_EQ(trace.steps, (std::vector<std::string>{"instant", "child start"}));
  Engine::Advance(0.3);
  EXPECT_EQ(trace.steps, (std::vector<std::string>{"instant", "child start", "child end", "middle end", "instant",
                                                   "outer end"}));
  // Child ends at 200,000 and Middle then waits another 100,000; passing through the nested
  // routines adds no time.
  EXPECT_EQ(trace.times.back(), 300'000);
  EXPECT_FALSE(platform::IsRunning(handle));
}

Routine KillsOwner(Trace& t, Node* n, bool& released) {
  Released guard{&released};
  t.Note("before");
  // The frame is not released under the running code: it goes on to the next co_await and ends
  // there instead of waiting.
  platform::Destroy(n);
  t.Note("after");  // the running part may finish
  co_await Wait(0.1);
  t.Note("never");
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnOwner) {
  bool released = false;
  platform::StartRoutine(owner, KillsOwner(trace, owner, released));
  // Already true here, since the first part ran inside the starting call.
  EXPECT_TRUE(released);
  Engine::Advance(1.0);
  EXPECT_EQ(trace.steps, (std::vector<std::string>{"before", "after"}));
}

TEST_F(RoutineTest, InvokeCallsOnceAfterTheDelayUnlessTheOwnerGoes) {
  int calls = 0;
  platform::Invoke(owner, [&] { ++calls; }, 0.3);
  Node* gone = Node::Create("gone");
  // Adding 100 makes a call from the hidden owner stand out: the total would be 101 instead of 1.
  platform::Invoke(gone, [&] { calls += 100; }, 0.3);
  gone->SetActive(false);
  Engine::Advance(0.29);
  EXPECT_EQ(calls, 0);
  Engine::Advance(1.0);
  EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, RealFramesAreClampedAndBadLengthsIgnored) {
  // One frame counts for at most a quarter of a second, whereas Advance covers its whole length.
  Engine::Frame(10.0);
  EXPECT_EQ(Engine::TimeMicros(), 250'000);
  Engine::Frame(-1.0);
  Engine::Frame(std::numeric_limits<double>::quiet_NaN());
  // Infinity is dropped like the other bad lengths, not cut to the limit; the clock would
  // otherwise read 500,000.
  Engine::Frame(std::numeric_limits<double>::infinity());
  EXPECT_EQ(Engine::TimeMicros(), 250'000);
  Engine::Frame(0.1);
  EXPECT_EQ(Engine::TimeMicros(), 350'000);
}

}  // namespace
