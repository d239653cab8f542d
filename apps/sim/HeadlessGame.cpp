#include "HeadlessGame.h"

#include <algorithm>
#include <cmath>

#include "core/GameBoot.h"
#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/Paths.h"
#include "platform/PointerInput.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SaveStore.h"
#include "platform/ScrollRect.h"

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

platform::Node* HeadlessGame::Find(std::string_view path) const { return platform::Node::FindInScene(path); }

std::string HeadlessGame::Text(std::string_view path) const {
  const platform::Node* node = Find(path);
  if (!node) return {};
  const auto* label = node->GetComponent<platform::Label>();
  return label ? label->PlainText() : std::string();
}

bool HeadlessGame::Active(std::string_view path) const {
  const platform::Node* node = Find(path);
  return node && node->ActiveInHierarchy();
}

bool HeadlessGame::Tap(platform::Node* node) {
  if (!node || !node->ActiveInHierarchy()) return false;
  const platform::Vec3 at = node->WorldPosition();
  auto& input = platform::PointerInput::Current();
  input.Press({at.x, at.y});
  Advance(FrameSeconds);
  input.Release({at.x, at.y});
  Advance(FrameSeconds);
  return true;
}

bool HeadlessGame::TapPath(std::string_view path) { return Tap(Find(path)); }

bool HeadlessGame::Reachable(const platform::Node* node) const {
  if (!node || !node->ActiveInHierarchy()) return false;
  const platform::Vec3 at = node->WorldPosition();
  for (const platform::Node* hit = platform::EventSystem::Current().Raycast({at.x, at.y}); hit; hit = hit->Parent())
    if (hit == node) return true;
  return false;
}

bool HeadlessGame::ScrollIntoView(platform::Node* node) {
  if (!node || !node->ActiveInHierarchy()) return false;
  platform::Node* view = node->Parent();
  while (view && !view->GetComponent<platform::ScrollRect>()) view = view->Parent();
  if (!view) return Reachable(node);
  auto& input = platform::PointerInput::Current();
  for (int attempt = 0; attempt < 8 && !Reachable(node); ++attempt) {
    const platform::Vec3 centre = view->WorldPosition();
    const float reach = view->Size().y * view->LocalScale().y * 0.4f;
    float dy = centre.y - node->WorldPosition().y;
    dy = std::clamp(dy, -reach, reach);
    if (std::abs(dy) < 1.0f) break;
    // Start the drag a little off centre, against the direction of travel, so
    // the whole move stays inside the window.
    const platform::Vec2 from{centre.x, centre.y - dy / 2};
    input.Press(from);
    Advance(FrameSeconds);
    for (int i = 1; i <= 4; ++i) {
      input.Move({from.x, from.y + dy * static_cast<float>(i) / 4.0f});
      Advance(FrameSeconds / 4);
    }
    input.Release({from.x, from.y + dy});
    Advance(FrameSeconds);
  }
  return Reachable(node);
}
