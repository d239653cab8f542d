#pragma once
// The frame loop and game time. One frame: layout, input (clicks, drags),
// Update of behaviours, routine wake-ups in due order, tweens, then release
// of destroyed nodes. Game time is kept in integer microseconds.
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class Node;

class Engine {
 public:
  // One real frame of dtSeconds, clamped to 0..MaxFrameSeconds() so a tab
  // back from the background does not replay hours in one go.
  static void Frame(double dtSeconds);
  // Exactly this much game time, in frames of at most AdvanceStep() seconds;
  // every wake-up runs at its own due time, in time order.
  static void Advance(double seconds);

  static double Time();                // game seconds since start or Reset
  static std::int64_t TimeMicros();
  static double DeltaTime();           // length of the current frame
  static std::uint64_t FrameCount();

  // How long the loop may sleep before a frame is due: 0 while anything moves
  // or waits for the next frame (a tween, queued or held pointer input, a
  // routine waiting a frame), else the game time to the next routine
  // wake-up, or a negative value when nothing at all is due.
  static double SecondsUntilDue();

  static void SetMaxFrameSeconds(double seconds);  // default 0.25
  static double MaxFrameSeconds();
  static void SetAdvanceStep(double seconds);      // default 1/60
  static double AdvanceStep();

  // The invisible root of the scene; every scene node is below it.
  static Node* Root();

  // OnApplicationQuit on every behaviour of an active node.
  static void Quit();

  // Back to a fresh engine: the scene is destroyed, routines and tweens end,
  // time and input go to zero, then every reset hook runs (class-wide game
  // state registers its own reset here so tests start clean).
  static void Reset();
  static void AddResetHook(std::function<void()> hook);

  // Rounds seconds to whole microseconds (the unit of every due time).
  static std::int64_t ToMicros(double seconds);

  // Keeps a destroyed subtree's memory until the current frame is over.
  static void KeepUntilFrameEnd(std::shared_ptr<Node> node);
  // Releases destroyed nodes now (done at the end of every frame).
  static void ReleaseDestroyed();

  // Nodes and behaviours call this when which behaviours update, or their
  // order, may have changed (activation, parents, sibling order, components,
  // enabling); the next frame gathers them again.
  static void SceneChanged();
};

}  // namespace platform
