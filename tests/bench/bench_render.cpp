// Render list of about 1,000 drawn nodes: the build, and the JSON the web front end reads.
#include <benchmark/benchmark.h>

#include "BenchScene.h"
#include "platform/RenderList.h"
#include "platform/Resources.h"

namespace {

// Called once before each timing loop, so resetting the engine and building the scene stay outside
// the measured time.
void Setup() {
  platform::Engine::Reset();
  platform::Resources::Override("Manifest/sprites", R"(["UI/Item/3"])");
  bench::CellGrid(33);  // 991 nodes, 1,000 commands
}

void BM_RenderListBuild(benchmark::State& state) {
  Setup();
  std::size_t commands = 0;
  for (auto _ : state) {
    // The list is built anew on each pass and freed at its end, so the time covers its allocation
    // and release too.
    auto list = platform::RenderList::Build();
    commands = list.size();
    // Without this the optimiser could drop work whose result is never read.
    benchmark::DoNotOptimize(list);
  }
  state.counters["commands"] = static_cast<double>(commands);
  platform::Engine::Reset();
}
BENCHMARK(BM_RenderListBuild)->Unit(benchmark::kMicrosecond);

void BM_RenderListJson(benchmark::State& state) {
  Setup();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string json = platform::RenderList::ToJson();
    bytes = json.size();
    benchmark::DoNotOptimize(json);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  platform::Engine::Reset();
}
BENCHMARK(BM_RenderListJson)->Unit(benchmark::kMicrosecond);

}  // namespace
