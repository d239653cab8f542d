#pragma once
// Boots the real game headless for tests: a device clock that starts at a
// fixed local time and runs with game time, seeded random sources, a fresh
// save folder, log capture and a clean engine. Taps go through the pointer
// input and the event system, as a player's would (the scene driver, one
// frame of no length between events).
//
//   GameHarness h;
//   h.Boot();
//   h.Tap("Canvas/UI_Dynamic/Panel_Login/Button_Login");
//   h.Advance(1.0);
//   EXPECT_EQ(h.Text("Canvas/UI_Tips/Panel_Com/Status_Gold/Text_Gold"), "100");
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/SceneDriver.h"
#include "support/TempFolder.h"

namespace platform {
class Node;
}

class GameHarness {
 public:
  // 2026-12-23 10:00:00 local time, UTC+8.
  static platform::DateTime DefaultStart();

  explicit GameHarness(std::uint32_t seed = 12345u, platform::DateTime localStart = DefaultStart(),
                       int utcOffsetSeconds = 8 * 3600);
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // The screen's shape for this run and every restart: the reference height
  // (1920 = 16:9 ... 2520 = 21:9 portrait) and the safe insets, all in canvas
  // units. Set before Boot; a later call lays the running game out again.
  void SetScreen(float height, float safeTop = 0.0f, float safeBottom = 0.0f);

  // A node's rectangle on the canvas (world units, y up), laid out first.
  using Rect = platform::SceneDriver::Rect;
  // Fails the test and reads an empty rectangle when the node is missing.
  Rect WorldRect(std::string_view path) const;
  // The topmost node a tap at the node's centre reaches, or nullptr.
  platform::Node* HitAtCentre(std::string_view path) const;

  // GameBoot::Start() and one frame. False (and a test failure) when the
  // first scene did not load.
  bool Boot();
  // Quit handler, a clean engine, then Boot again with the same save folder.
  bool Restart();
  // The run ends without its quit handler, as a phone ends a page in the
  // background; then Boot again from whatever the save folder holds.
  bool Kill();

  // Presses and releases at the node's world centre, one frame each. Fails
  // the test (and returns false) when the node is missing or hidden; whether
  // anything fires is the event system's decision, as on a device. A player
  // looks before tapping: when a screen has just opened or closed, game time
  // first runs on until presses route again (EventSystem::HeldSeconds).
  bool Tap(std::string_view path);
  // Press and release at the node's centre before a single frame, as a quick
  // touch reaches a phone page (both events arrive between two frames). It
  // does not wait for anything.
  bool QuickTap(std::string_view path);
  // Two quick taps at the node's centre `gap` game seconds apart, as a
  // finger double-taps: the second lands where the first did, whatever the
  // first one opened or closed there.
  bool DoubleTap(std::string_view path, double gap = 0.15);
  // A tap at a point of the canvas (world units, y up): a deliberate one, like
  // Tap, or a quick one, like QuickTap.
  void TapAt(platform::Vec2 at, bool quick = false);
  // Press, move by (dx, dy) in canvas units over a few frames, release.
  bool Drag(std::string_view path, float dx, float dy);
  // Game time, exactly (every wake-up at its own due time). After any frame, a
  // restart the game asked for (an import, a restore) happens as on the page:
  // a fresh engine and a boot, without the quit handler.
  void Advance(double seconds);
  // One frame of no length: input, updates and due wake-ups only.
  void Frame();

  // By path from the scene root, inactive nodes included; nullptr if absent.
  // "//Name/below": the first active node of that name, then the path under it.
  platform::Node* Node(std::string_view path) const;
  // The plain text (tags removed) of the label on that node; a missing
  // node or label fails the test and reads "".
  std::string Text(std::string_view path) const;
  // Active in the hierarchy (false when missing).
  bool Visible(std::string_view path) const;

  const platform::LogCapture& Log() const { return *log_; }
  platform::LogCapture& Log() { return *log_; }

  // The device clock: it runs with game time; this moves it on alone (time
  // spent away from the game, a changed device clock).
  void AdvanceWallClock(double seconds);
  platform::DateTime Now() const;
  const std::filesystem::path& SaveFolder() const { return saveFolder_.Path(); }
  // Restarts the game asked for since the harness was made.
  int Restarts() const { return restarts_; }

 private:
  class HarnessClock;

  std::unique_ptr<platform::LogCapture> log_;
  std::shared_ptr<HarnessClock> clock_;
  TempFolder saveFolder_;
  float screenHeight_ = 1920.0f, safeTop_ = 0.0f, safeBottom_ = 0.0f;
  int restarts_ = 0;
  platform::SceneDriver driver_{[this] { Frame(); }};

  void RestartIfRequested();
};
