#pragma once
// The real game without a window, driven from outside: a fake wall clock that
// moves with game time, a data folder for the save, taps through the real
// pointer input (the scene driver, one frame between events). Used by the
// simulator and its balance test.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/SceneDriver.h"

namespace platform {
class FakeClock;
class Node;
}  // namespace platform

class HeadlessGame {
 public:
  // Frames of this length while time advances (exact wake-ups in between).
  static constexpr double FrameSeconds = 0.1;

  // The clock starts `clockOffsetSeconds` after a fixed Monday morning (a
  // continued run starts where the earlier one stopped).
  HeadlessGame(std::filesystem::path dataFolder, std::uint32_t seed, double clockOffsetSeconds = 0.0);
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // Loads the first scene (the game root starts everything).
  bool Boot();
  // The quit handler, then nothing runs until the next Boot.
  void Quit();
  // Wall-clock time passes with the game closed.
  void PassOffline(double seconds);
  // Game and wall-clock time advance together.
  void Advance(double seconds);

  // A press and release at the node's centre (laid out first) through the
  // pointer input, one frame apart. False when the node is missing or hidden.
  bool Tap(platform::Node* node);
  bool TapPath(std::string_view path);
  // True when a tap at the node's centre would land on it (or on something
  // inside it): shown, on top, not clipped away by a scroll view.
  bool Reachable(const platform::Node* node) const;
  // Scrolls the nearest scroll view above the node until the node is
  // reachable, with real drags. False when it cannot be brought into view.
  bool ScrollIntoView(platform::Node* node);
  // "//Name/below": first active node of that name anywhere, then a path below.
  platform::Node* Find(std::string_view path) const;
  std::string Text(std::string_view path) const;
  bool Active(std::string_view path) const;

  double WallSeconds() const { return wallSeconds_; }
  // Engine frames run so far, over every boot.
  long long Frames() const { return frames_; }
  bool Running() const { return running_; }

 private:
  std::filesystem::path dataFolder_;
  std::shared_ptr<platform::FakeClock> clock_;
  double wallSeconds_ = 0.0;
  long long frames_ = 0;
  bool running_ = false;
  // Frames of FrameSeconds between input events; a drag moves every quarter frame.
  platform::SceneDriver driver_{[this] { Advance(FrameSeconds); }, [this] { Advance(FrameSeconds / 4); }};
};
