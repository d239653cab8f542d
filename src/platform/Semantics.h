#pragma once
// The scene as a screen reader and a keyboard need it: every control a player
// can use (buttons, tapped cells), with a role, a name made from what it
// shows, its state and its rectangle; the dialogs they sit in; the texts that
// say what changed. The page mirrors it in real elements over the canvas.
//
// The platform finds the controls (a Button, or a cell the game routes taps
// to by its tag) and names them from their labels; the game's describers then
// say what a control means (a card's name and life, a tab, a dialog).
// Activation is a press and a release at the control's centre through the
// pointer input, so the event system and the routers decide, as for a finger.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Vec2.h"

namespace platform {

class Node;

struct SemanticItem {
  const Node* node = nullptr;
  // "button", "tab", "switch", "slider", "dialog", "status" (a text that is read when
  // it appears or changes), "text" (read in place, not announced); empty:
  // not part of the layer.
  std::string role;
  std::string name;
  // A longer text read after the name (a dialog's message).
  std::string description;
  bool disabled = false;
  bool selected = false;
  // -1 not a switch; 0 off; 1 on.
  int checked = -1;
  // A key that takes this control from anywhere ("1".."9" on the board).
  std::string key;
  // Controls of one list or grid share a group: arrow keys move inside it.
  std::uint64_t group = 0;
  // A slider: its value as said ("100%"), its number, and the controls that
  // step it up and down (arrow keys tap them).
  std::string value;
  float number = 0.0f, minimum = 0.0f, maximum = 0.0f;
  std::uint64_t increase = 0, decrease = 0;
};

class Semantics {
 public:
  using Describer = std::function<void(SemanticItem& item)>;

  // A describer sees every candidate: the controls the platform found (role
  // "button", named from its labels) and every other active node (role
  // empty), and may change any field. Added once per run.
  static void AddDescriber(Describer describer);
  static void ClearDescribers();

  // The layer as JSON: {"items":[{"id","role","name","desc","x","y","w","h",
  // "node" (its name),"dialog","disabled","selected","checked","key","group",
  // "clipped", sliders: "value","now","min","max","inc","dec"}...],
  // "focus":id}. Positions are world centres and sizes (canvas units); an
  // item's dialog is the id of the dialog it sits in (0 none); in reading
  // order: dialogs in draw order, controls top to bottom, left to right.
  static std::string SnapshotJson();
  static std::vector<SemanticItem> Snapshot();

  // The plain texts of the node's active labels in reading order, joined by
  // ", ", leaving out what lies under other controls and decoration glyphs.
  static std::string LabelsOf(const Node* node);

  // The plain text of the label at path under node, when that node is shown; "".
  static std::string TextAt(const Node* node, std::string_view path);
  // The node at path under node is active in the hierarchy.
  static bool ShownAt(const Node* node, std::string_view path);
  // "a, b": parts joined as a name is read; empty parts left out.
  static void Join(std::string& out, const std::string& part);

  // Brings a control inside a scroll view into the window. False when no
  // such live node.
  static bool Reveal(std::uint64_t id);
  // Reveals the control and taps its centre through the pointer input (the
  // press and the release reach the next frame together, as a quick touch).
  static bool Activate(std::uint64_t id);

  // The control the keyboard is on (0 none): the front end draws a ring
  // around it.
  static void SetFocus(std::uint64_t id);
  static std::uint64_t FocusId();
  // The focused node while it is shown, else nullptr.
  static const Node* Focused();

  // A sentence for the live region ("New row: ..."), taken by the front end.
  static void Announce(std::string text);
  static std::vector<std::string> TakeAnnouncements();

  static Node* FindById(std::uint64_t id);
};

}  // namespace platform
