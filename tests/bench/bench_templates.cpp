// Building UI templates: a cell template many times, and every panel the game has.
#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/Templates.h"

namespace {

void BM_InstantiateCell(benchmark::State& state) {
  platform::Engine::Reset();
  platform::Node* parent = platform::Node::Create("Parent");
  for (auto _ : state) {
    platform::Node* cell = platform::Templates::Instantiate("Prefabs/UI/ItemCell", parent);
    benchmark::DoNotOptimize(cell);
    state.PauseTiming();
    platform::Destroy(cell);
    platform::Engine::ReleaseDestroyed();
    state.ResumeTiming();
  }
  platform::Engine::Reset();
}
BENCHMARK(BM_InstantiateCell)->Unit(benchmark::kMicrosecond);

void BM_InstantiateEveryPanel(benchmark::State& state) {
  platform::Log::SetConsoleEnabled(false);  // the game's behaviour names are unknown here
  platform::Engine::Reset();
  std::vector<std::string> panels;
  for (const std::string& name : platform::Resources::ListFolder("Prefabs/UI"))
    if (name.rfind("Panel_", 0) == 0) panels.push_back("Prefabs/UI/" + name);
  platform::Node* parent = platform::Node::Create("Parent");
  parent->SetActive(false);  // built, not woken: the game's behaviours are not registered here
  for (auto _ : state) {
    for (const std::string& path : panels) benchmark::DoNotOptimize(platform::Templates::Instantiate(path, parent));
    state.PauseTiming();
    for (platform::Node* child : parent->Children()) platform::Destroy(child);
    platform::Engine::ReleaseDestroyed();
    state.ResumeTiming();
  }
  state.counters["panels"] = static_cast<double>(panels.size());
  platform::Engine::Reset();
}
BENCHMARK(BM_InstantiateEveryPanel)->Unit(benchmark::kMicrosecond);

}  // namespace
