#pragma once
// The real game booted for a benchmark in a data folder of its own: no console
// log, a fixed device clock, seeded draws and a clean engine first.
#include <memory>
#include <string>

#include "app/GameBoot.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Paths.h"
#include "platform/PointerInput.h"
#include "platform/Random.h"
#include "support/TempFolder.h"

namespace bench {

class BenchGame {
 public:
  // Booted to the login screen; with `login`, past it and one second on, so every panel is built.
  BenchGame(const std::string& name, bool login) : folder_(name), login_(login) {
    platform::Log::SetConsoleEnabled(false);
    platform::Paths::SetDataFolder(folder_.Path());
    platform::Clock::SetCurrent(
        std::make_shared<platform::FakeClock>(platform::DateTime::FromParts(2026, 12, 23, 10, 0, 0)));
    platform::SharedRandom::InitState(7);
    platform::Engine::Reset();
    GameBoot::Start();
    platform::Engine::Frame(0.0);
    if (!login_) return;
    if (platform::Node* button = platform::Engine::Root()->Find("Canvas/UI_Dynamic/Panel_Login/Button_OpenMainPanel")) {
      const auto at = button->WorldPosition();
      platform::PointerInput::Current().Press({at.x, at.y});
      platform::Engine::Frame(0.0);
      platform::PointerInput::Current().Release({at.x, at.y});
      platform::Engine::Frame(0.0);
    }
    platform::Engine::Advance(1.0);
  }
  ~BenchGame() {
    // A logged-in run ends through its quit handler, as a closed page does.
    if (login_) platform::Engine::Quit();
    platform::Engine::Reset();
    platform::Paths::SetDataFolder({});
    platform::Clock::SetCurrent(nullptr);
  }
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

 private:
  TempFolder folder_;
  bool login_;
};

}  // namespace bench
