#include "HeadlessGame.h"

#include "app/GameBoot.h"
#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SaveStore.h"

HeadlessGame::HeadlessGame(std::filesystem::path dataFolder, std::uint32_t seed, double clockOffsetSeconds)
    : dataFolder_(std::move(dataFolder)) {
  std::filesystem::create_directories(dataFolder_);
  platform::Paths::SetDataFolder(dataFolder_);
  platform::Resources::SetRoot(GAME_RESOURCE_DIR);
  // Hours of play a second: the save is written whole, without waiting for the disk.
  platform::SaveStore::SetDurableWrites(false);
  // A Monday morning, so the daily track starts at its beginning.
  clock_ = std::make_shared<platform::FakeClock>(platform::DateTime::FromParts(2027, 1, 4, 9, 0, 0));
  clock_->AdvanceSeconds(clockOffsetSeconds);
  platform::Clock::SetCurrent(clock_);
  platform::SharedRandom::InitState(seed);
  platform::SystemRandom::SeedSequence(seed);
}

HeadlessGame::~HeadlessGame() {
  if (running_) Quit();
  platform::Engine::Reset();
  platform::Clock::SetCurrent(nullptr);
  platform::Paths::SetDataFolder({});
  platform::SaveStore::SetDurableWrites(true);
}

bool HeadlessGame::Boot() {
  platform::Engine::Reset();
  // A reset engine is a fresh one: the frame length is set again each time.
  platform::Engine::SetAdvanceStep(FrameSeconds);
  running_ = GameBoot::Start();
  platform::Engine::Frame(0.0);
  return running_;
}

void HeadlessGame::Quit() {
  if (!running_) return;
  platform::Engine::Quit();
  platform::Engine::Reset();
  running_ = false;
}

void HeadlessGame::PassOffline(double seconds) {
  clock_->AdvanceSeconds(seconds);
  wallSeconds_ += seconds;
}

void HeadlessGame::Advance(double seconds) {
  // Whole frames, the wall clock moving with each one.
  while (seconds > 1e-9) {
    const double step = seconds < FrameSeconds ? seconds : FrameSeconds;
    clock_->AdvanceSeconds(step);
    wallSeconds_ += step;
    platform::Engine::Advance(step);  // one frame: the advance step is FrameSeconds
    ++frames_;
    seconds -= step;
  }
}

platform::Node* HeadlessGame::Find(std::string_view path) const { return platform::SceneDriver::Find(path); }

std::string HeadlessGame::Text(std::string_view path) const {
  return platform::SceneDriver::Text(Find(path)).value_or(std::string());
}

bool HeadlessGame::Active(std::string_view path) const { return platform::SceneDriver::Shown(Find(path)); }

bool HeadlessGame::Tap(platform::Node* node) {
  // A player looks at a screen that has just changed before tapping it.
  if (const double held = platform::EventSystem::Current().HeldSeconds(); held > 0.0) Advance(held);
  return driver_.Tap(node);
}

bool HeadlessGame::TapPath(std::string_view path) { return Tap(Find(path)); }

bool HeadlessGame::Reachable(const platform::Node* node) const { return platform::SceneDriver::Reachable(node); }

bool HeadlessGame::ScrollIntoView(platform::Node* node) { return driver_.ScrollIntoView(node); }
