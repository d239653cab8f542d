// Frame costs of the platform alone: a big tree, routine wake-ups, tweens.
#include <benchmark/benchmark.h>

#include "BenchScene.h"
#include "platform/Behaviour.h"
#include "platform/Routine.h"
#include "platform/Tweens.h"

namespace {

using platform::Engine;

class Spinner : public platform::Behaviour {
 public:
  int frames = 0;
  void Update() override { ++frames; }
};

// One frame of a 3,001-node tree with a behaviour on every cell.
void BM_FrameBigTree(benchmark::State& state) {
  Engine::Reset();
  platform::Node* panel = bench::CellGrid(static_cast<int>(state.range(0)));
  for (platform::Node* cell : panel->Children()) cell->AddComponent<Spinner>();
  for (auto _ : state) Engine::Frame(1.0 / 60.0);
  state.counters["nodes"] = static_cast<double>(1 + state.range(0) * 30);
  Engine::Reset();
}
BENCHMARK(BM_FrameBigTree)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

platform::Routine Ticker(long& count) {
  for (;;) {
    co_await platform::Wait(0.1);
    ++count;
  }
}

// 1,000 routines waking every 0.1 s: 10 s of game time is 100,000 wake-ups.
void BM_RoutineWakeUps(benchmark::State& state) {
  long wakeUps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Engine::Reset();
    Engine::SetAdvanceStep(1.0);
    platform::Node* owner = platform::Node::Create("Owner");
    for (int i = 0; i < 1000; ++i) platform::StartRoutine(owner, Ticker(wakeUps));
    state.ResumeTiming();
    Engine::Advance(10.0);
  }
  state.counters["wakeups/s"] = benchmark::Counter(static_cast<double>(wakeUps), benchmark::Counter::kIsRate);
  Engine::Reset();
}
BENCHMARK(BM_RoutineWakeUps)->Unit(benchmark::kMillisecond);

// 1,000 running tweens stepped by one frame.
void BM_ThousandTweensPerFrame(benchmark::State& state) {
  Engine::Reset();
  platform::Node* panel = bench::CellGrid(100);
  int i = 0;
  for (platform::Node* cell : panel->Children()) {
    if (i++ >= 1000) break;
    platform::Tweens::MoveY(cell, 500.0f, 1e9f).SetEase(platform::Ease::OutBack).SetId(cell->Name());
  }
  for (auto _ : state) platform::Tweens::Update(1.0f / 60.0f);
  state.counters["tweens"] = static_cast<double>(platform::Tweens::ActiveCount());
  Engine::Reset();
}
BENCHMARK(BM_ThousandTweensPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
