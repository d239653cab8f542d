// The real game after login, every panel built: one frame, and one frame with
// its render list as the web build does it.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchGame.h"
#include "platform/Engine.h"
#include "platform/RenderList.h"

namespace {

void BM_GameFrame(benchmark::State& state) {
  bench::BenchGame game("bench_game", true);
  for (auto _ : state) platform::Engine::Frame(1.0 / 60.0);
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);

void BM_GameFrameWithRenderJson(benchmark::State& state) {
  bench::BenchGame game("bench_game", true);
  std::size_t commands = 0;
  for (auto _ : state) {
    platform::Engine::Frame(1.0 / 60.0);
    std::string json = platform::RenderList::ToJson();
    benchmark::DoNotOptimize(json);
  }
  commands = platform::RenderList::Build().size();
  state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_GameFrameWithRenderJson)->Unit(benchmark::kMicrosecond);

}  // namespace
