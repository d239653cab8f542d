/*
 * Runs the game inside a test by steering process-wide platform state: engine, clock, random
 * sources, data folder and screen. The constructor sets up a fresh state, Boot starts the game on
 * it, and the destructor detaches the clock and the folder. Input helpers turn a path into a node,
 * or take a point, then send pointer events and run frames. Advance and Frame move game time and
 * afterwards look for a restart the game requested. The clock has to absorb engine time before a
 * reset, or local time would jump back.
 */
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/Node.h"
#include "platform/Paths.h"
#include "platform/PointerInput.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Screen.h"

#include "app/GameBoot.h"

// Local time = start + game time since the first boot + time moved on alone.
// Game time goes back to zero at each engine reset, so Restart folds it in.
class GameHarness::HarnessClock final : public platform::Clock {
 public:
  HarnessClock(platform::DateTime start, int offset) : base_(start), offset_(offset) {}
  platform::DateTime LocalNow() const override {
    // Ten ticks make a microsecond, so 1.5 s of game time is 1,500,000 microseconds and adds
    // 15,000,000 ticks.
    return base_.AddTicks(platform::Engine::TimeMicros() * 10);
  }
  int UtcOffsetSeconds(platform::DateTime) const override { return offset_; }
  void Skip(double seconds) { base_ = base_.AddSeconds(seconds); }
  // Call it right before the engine reset: with 90 s played, a 10:00:00 base becomes 10:01:30, and
  // until engine time returns to zero those 90 s count twice.
  void FoldEngineTime() { base_ = LocalNow(); }

 private:
  platform::DateTime base_;
  int offset_;
};

namespace {

// Harnesses may live side by side in one test: each has its own folder.
std::string NextFolderName() {
  static int made = 0;
  return "game_harness_" + std::to_string(++made);
}

}  // namespace

platform::DateTime GameHarness::DefaultStart() { return platform::DateTime::FromParts(2026, 12, 23, 10, 0, 0); }

GameHarness::GameHarness(std::uint32_t seed, platform::DateTime localStart, int utcOffsetSeconds)
    : log_(std::make_unique<platform::LogCapture>()),
      clock_(std::make_shared<HarnessClock>(localStart, utcOffsetSeconds)),
      saveFolder_(NextFolderName()) {
  platform::Engine::Reset();
  platform::Resources::ClearOverrides();
  platform::Clock::SetCurrent(clock_);
  platform::SharedRandom::InitState(seed);
  platform::SystemRandom::SeedSequence(seed);
  platform::Paths::SetDataFolder(saveFolder_.Path());
  // The capture exists before the setup above runs, so lines logged by that setup are dropped and
  // a test starts with an empty log.
  log_->Clear();
}

GameHarness::~GameHarness() {
  // Members go only after this body, so the engine is reset while the clock and the save folder
  // are still in place.
  platform::Engine::Reset();
  platform::Resources::ClearOverrides();
  platform::Clock::SetCurrent(nullptr);
  platform::SystemRandom::SeedFromClock();
  platform::Paths::SetDataFolder({});
}

void GameHarness::SetScreen(float height, float safeTop, float safeBottom) {
  screenHeight_ = height;
  safeTop_ = safeTop;
  safeBottom_ = safeBottom;
  platform::Screen::Set(height, safeTop, safeBottom);
}

GameHarness::Rect GameHarness::WorldRect(std::string_view path) const {
  platform::Node* node = Node(path);
  // ADD_FAILURE does not leave the function, so a null node still goes on to the scene driver.
  if (!node) ADD_FAILURE() << "WorldRect: no node at \"" << path << "\"";
  return platform::SceneDriver::WorldRect(node);
}

platform::Node* GameHarness::HitAtCentre(std::string_view path) const {
  return platform::SceneDriver::HitAtCentre(Node(path));
}

bool GameHarness::Boot() {
  // An engine reset puts the screen back to 16:9; this run keeps its own.
  platform::Screen::Set(screenHeight_, safeTop_, safeBottom_);
  const bool ok = GameBoot::Start();
  EXPECT_TRUE(ok) << "GameHarness: the first scene did not load";
  Frame();
  return ok;
}

bool GameHarness::Restart() {
  // The quit handler has to run while the game still exists, before Kill resets the engine.
  platform::Engine::Quit();
  return Kill();
}

bool GameHarness::Kill() {
  clock_->FoldEngineTime();
  platform::Engine::Reset();
  return Boot();
}

namespace {

// False (and a test failure) when the node is missing or not shown.
bool Shown(const platform::Node* node, std::string_view what, std::string_view path) {
  // Missing and hidden nodes get separate messages; callers stop on false, so a null node never
  // reaches the driver.
  if (!node) {
    ADD_FAILURE() << what << ": no node at \"" << path << "\"";
    return false;
  }
  if (!node->ActiveInHierarchy()) {
    ADD_FAILURE() << what << ": \"" << path << "\" is not shown";
    return false;
  }
  return true;
}

}  // namespace

bool GameHarness::Tap(std::string_view path) {
  // The wait comes before the lookup because advancing can change the scene or restart the game,
  // which would leave an earlier node pointer stale.
  if (const double held = platform::EventSystem::Current().HeldSeconds(); held > 0.0) Advance(held);
  platform::Node* node = Node(path);
  return Shown(node, "Tap", path) && driver_.Tap(node);
}

bool GameHarness::QuickTap(std::string_view path) {
  platform::Node* node = Node(path);
  return Shown(node, "Tap", path) && driver_.QuickTap(node);
}

void GameHarness::TapAt(platform::Vec2 at, bool quick) {
  auto& input = platform::PointerInput::Current();
  if (!quick)
    if (const double held = platform::EventSystem::Current().HeldSeconds(); held > 0.0) Advance(held);
  input.Press(at);
  // A deliberate tap gives the press a frame of its own; a quick one leaves press and release to
  // be handled together in the frame below.
  if (!quick) Frame();
  input.Release(at);
  Frame();
}

bool GameHarness::DoubleTap(std::string_view path, double gap) {
  platform::Node* node = Node(path);
  if (!Shown(node, "DoubleTap", path)) return false;
  // The point is taken once, since the first tap may move, hide or destroy the node.
  const platform::Vec2 at = platform::SceneDriver::Centre(node);
  auto& input = platform::PointerInput::Current();
  input.Press(at);
  input.Release(at);
  Frame();
  Advance(gap);
  input.Press(at);
  input.Release(at);
  Frame();
  return true;
}

bool GameHarness::Drag(std::string_view path, float dx, float dy) {
  platform::Node* node = Node(path);
  if (!Shown(node, "Drag", path)) return false;
  driver_.Drag(platform::SceneDriver::Centre(node), {dx, dy});
  return true;
}

void GameHarness::Advance(double seconds) {
  platform::Engine::Advance(seconds);
  // Checked only after the engine has returned, so the game is not torn down from inside its own
  // update.
  RestartIfRequested();
}

void GameHarness::Frame() {
  platform::Engine::Frame(0.0);
  RestartIfRequested();
}

void GameHarness::RestartIfRequested() {
  // As the page does: the game asked to start again on a replaced save.
  if (!GameBoot::Restart_Requested()) return;
  clock_->FoldEngineTime();
  ++restarts_;
  EXPECT_TRUE(GameBoot::Restart()) << "GameHarness: the restart did not load the first scene";
  // Calls the engine directly instead of Frame, so this check does not recurse; a request made
  // during this frame waits for the next Advance or Frame.
  platform::Engine::Frame(0.0);
}

platform::Node* GameHarness::Node(std::string_view path) const { return platform::SceneDriver::Find(path); }

std::string GameHarness::Text(std::string_view path) const {
  platform::Node* node = Node(path);
  if (!node) {
    ADD_FAILURE() << "Text: no node at \"" << path << "\"";
    return "";
  }
  const std::optional<std::string> text = platform::SceneDriver::Text(node);
  // An empty optional means no label, while a label with empty text returns "" without failing the
  // test.
  if (!text) {
    ADD_FAILURE() << "Text: \"" << path << "\" has no label";
    return "";
  }
  return *text;
}

bool GameHarness::Visible(std::string_view path) const { return platform::SceneDriver::Shown(Node(path)); }

// Engine time stays put, so no frame runs and no wake-up falls due.
void GameHarness::AdvanceWallClock(double seconds) { clock_->Skip(seconds); }

platform::DateTime GameHarness::Now() const { return clock_->LocalNow(); }
