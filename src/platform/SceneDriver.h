#pragma once
// The scene driven from outside, as a player's eyes and finger would: nodes
// found by path, their labels and rectangles read, taps and drags sent through
// the pointer input so that the event system decides what they reach. The
// tests, the simulator and the page's test hook share it, so they find, read
// and tap alike.
//
//   platform::SceneDriver driver([] { platform::Engine::Frame(0.0); });
//   driver.Tap(platform::SceneDriver::Find("//Panel_Login/Button_Login"));
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Vec2.h"

namespace platform {

class Node;

class SceneDriver {
 public:
  // What runs between two input events: a frame of no length in the tests, a
  // step of game time in the simulator.
  using Step = std::function<void()>;

  // A node's rectangle on the canvas (world units, y up).
  struct Rect {
    float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
    float Width() const { return right - left; }
    float Height() const { return top - bottom; }
    bool Overlaps(const Rect& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
    bool Contains(const Rect& o) const {
      return o.left >= left && o.right <= right && o.bottom >= bottom && o.top <= top;
    }
  };

  // A node as the last frame drew it (no layout pass first, so that it
  // matches the picture the page shows).
  struct Info {
    bool exists = false;
    bool active = false;
    Vec2 centre;                        // world
    Vec2 size;                          // world: the size times the world scale
    std::optional<std::string> text;    // the label's plain text, when there is a label
    std::vector<std::string> children;  // names of the children that are active themselves
    // How the label is set (for checks that text fits): font size in world
    // units, shrink-to-fit, alignment name. Zero size without a label.
    float fontSize = 0.0f;
    bool fit = false;
    std::string alignment;
    // A picture is drawn on the node (a sprite the manifest knows).
    bool sprite = false;
    // The node draws a shape (a card, cell or pill body): its corner radius
    // and border width in world units; a negative radius without one.
    float frameRadius = -1.0f;
    float frameBorder = 0.0f;
    // The window a clipping parent (a scroll view) leaves the node, world
    // rectangle; absent when nothing clips it.
    std::optional<Rect> clip;
  };

  // A path from the scene root, inactive nodes included; "//Name/below": the
  // first active node of that name anywhere, then the path under it.
  // nullptr when absent.
  static Node* Find(std::string_view path);
  // The plain text (tags removed) of the node's label; nothing without a node or label.
  static std::optional<std::string> Text(const Node* node);
  // Active in the hierarchy (false for no node).
  static bool Shown(const Node* node);
  static Info Query(std::string_view path);

  // These read positions after a layout pass: a node made or moved since the
  // last frame is where the next frame will put it.
  static Rect WorldRect(const Node* node);
  static Vec2 Centre(const Node* node);
  // The topmost node a tap at the node's centre reaches, or nullptr.
  static Node* HitAtCentre(const Node* node);
  // A tap at the node's centre lands on it or on something inside it: shown,
  // on top, not clipped away by a scroll view.
  static bool Reachable(const Node* node);

  // `moveStep` runs after each move of a drag (`step` when not given).
  explicit SceneDriver(Step step, Step moveStep = {});

  // Press, step, release, step at the node's centre. False, and nothing sent,
  // when the node is missing or hidden; whether anything fires is the event
  // system's decision, as on a device.
  bool Tap(const Node* node) const;
  // Press and release before a single step, as a quick touch reaches a phone
  // page (both events arrive between two frames).
  bool QuickTap(const Node* node) const;
  // Press at `from`, step, `moves` equal moves by `by` in all (a move step
  // after each), release, step.
  void Drag(Vec2 from, Vec2 by, int moves = 4) const;
  // Drags the nearest scroll view above the node until a tap reaches the
  // node. False when it cannot be brought into view.
  bool ScrollIntoView(const Node* node) const;

 private:
  Step step_;
  Step moveStep_;
};

}  // namespace platform
