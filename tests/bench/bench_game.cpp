// The real game after login, every panel built: one frame, and one frame with
// its render list as the web build does it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include <unistd.h>

#include "core/GameBoot.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Paths.h"
#include "platform/PointerInput.h"
#include "platform/Random.h"
#include "platform/RenderList.h"

namespace {

struct BootedGame {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("bench_game_" + std::to_string(::getpid()));
  BootedGame() {
    platform::Log::SetConsoleEnabled(false);
    std::filesystem::remove_all(folder);
    platform::Paths::SetDataFolder(folder);
    platform::Clock::SetCurrent(
        std::make_shared<platform::FakeClock>(platform::DateTime::FromParts(2026, 12, 23, 10, 0, 0)));
    platform::SharedRandom::InitState(7);
    platform::Engine::Reset();
    GameBoot::Start();
    platform::Engine::Frame(0.0);
    // Log in: every other panel is built.
    if (platform::Node* login = platform::Engine::Root()->Find("Canvas/UI_Dynamic/Panel_Login/Button_OpenMainPanel")) {
      const auto at = login->WorldPosition();
      platform::PointerInput::Current().Press({at.x, at.y});
      platform::Engine::Frame(0.0);
      platform::PointerInput::Current().Release({at.x, at.y});
      platform::Engine::Frame(0.0);
    }
    platform::Engine::Advance(1.0);
  }
  ~BootedGame() {
    platform::Engine::Quit();
    platform::Engine::Reset();
    platform::Paths::SetDataFolder({});
    platform::Clock::SetCurrent(nullptr);
    std::filesystem::remove_all(folder);
  }
};

void BM_GameFrame(benchmark::State& state) {
  BootedGame game;
  for (auto _ : state) platform::Engine::Frame(1.0 / 60.0);
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);

void BM_GameFrameWithRenderJson(benchmark::State& state) {
  BootedGame game;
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
