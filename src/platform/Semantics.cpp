/*
 * Turns the node tree into an ordered list of items for assistive front ends, and carries out
 * requests made by node id. Gather lays the tree out, Walk visits it once and lets the describers
 * adjust each candidate, and Ordered puts the result in reading order for Snapshot and
 * SnapshotJson. Reveal, Activate and Focused look their id up in the tree on each call, so an id
 * whose node has gone simply finds nothing. The describers, the pending announcements and the
 * focus id are shared by the whole program and outlive a single snapshot.
 */
#include "platform/Semantics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GridLayout.h"
#include "platform/Label.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/SceneDriver.h"
#include "platform/ScrollRect.h"

namespace platform {
namespace {

// Created on first use, so a describer can be registered even during static initialisation.
std::vector<Semantics::Describer>& Describers() {
  static std::vector<Semantics::Describer> list;
  return list;
}

std::vector<std::string>& Pending() {
  static std::vector<std::string> list;
  return list;
}

std::uint64_t focusId = 0;

// Cells the game routes taps to by their tag rather than by a button.
bool RoutedTag(const std::string& tag) {
  return tag == "ItemCell" || tag == "EquipCell" || tag == "EquipEmptyCell" || tag == "DailyCell" ||
         tag == "ShopCell";
}

bool IsControl(const Node* node) { return node->GetComponent<Button>() != nullptr || RoutedTag(node->Tag()); }

struct Box {
  float left, bottom, right, top;
};

// The absolute values keep left <= right and bottom <= top when a node is mirrored by a negative
// scale, which the comparisons in Visit and Reveal depend on.
Box BoxOf(const Node* node) {
  const Vec3 c = node->WorldPosition();
  const Vec3 s = node->WorldScale();
  const float hw = std::abs(node->Size().x * s.x) / 2.0f, hh = std::abs(node->Size().y * s.y) / 2.0f;
  return {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
}

// A decoration glyph or a drop shadow says nothing a name needs.
bool Decorative(const Node* node) { return node->Name() == "Glyph" || node->Name() == "Shadow"; }

// A node's own label comes before those of its children. Nested controls end the descent because
// they carry their own names; self is exempt, or a control could never be named. A decorative node
// loses only its own label, and its children are still read.
void CollectLabels(const Node* node, const Node* self, std::vector<std::string>& out) {
  if (!node->ActiveInHierarchy()) return;
  if (node != self && IsControl(node)) return;
  if (!Decorative(node))
    if (const auto* label = node->GetComponent<Label>()) {
      std::string text = label->PlainText();
      for (char& ch : text)
        if (ch == '\n') ch = ' ';
      if (std::any_of(text.begin(), text.end(), [](char ch) { return ch != ' '; })) out.push_back(std::move(text));
    }
  for (const Node* child : node->Children()) CollectLabels(child, self, out);
}

// An item with what is needed to place it: dialog is the id of the enclosing dialog (0 for the
// screen), and clipped means that its centre lies outside a clipping window.
struct Found {
  SemanticItem item;
  std::uint64_t dialog = 0;
  Box box{};
  bool clipped = false;
  int order = 0;  // draw order
};

// The state of one depth-first pass. The stacks describe the ancestors of the node being visited;
// dialogs and groups start with 0, so back() is valid even at the root.
struct Walk {
  std::vector<Found> found;
  std::vector<std::uint64_t> dialogs{0};
  std::vector<std::uint64_t> groups{0};
  std::vector<Box> clips;
  int order = 0;

  void Visit(const Node* node) {
    if (!node->ActiveInHierarchy()) return;
    SemanticItem item;
    item.node = node;
    if (IsControl(node)) {
      item.role = "button";
      if (const auto* button = node->GetComponent<Button>()) item.disabled = !button->interactable;
      item.name = Semantics::LabelsOf(node);
      // A control without text borrows the labels around it, such as a caption beside an icon
      // button. Labels of other controls under that parent stay out.
      if (item.name.empty() && node->Parent()) item.name = Semantics::LabelsOf(node->Parent());
    }
    // Set before the describers run, so they can override it. The node's own group is pushed
    // further down, so a list is not a member of itself.
    item.group = groups.back();
    // Runs in order of registration, each describer seeing the changes of those before it. A role
    // set here brings a plain node into the list, and an emptied role takes a control out; its
    // children are visited either way.
    for (const auto& describe : Describers()) describe(item);

    const Box box = BoxOf(node);
    bool pushedDialog = false, pushedGroup = false, pushedClip = false;
    if (!item.role.empty()) {
      Found f;
      // Read before the node's own id is pushed, so a dialog records the dialog around it, not
      // itself.
      f.dialog = dialogs.back();
      f.box = box;
      for (const Box& clip : clips) {
        const float cx = (box.left + box.right) / 2, cy = (box.bottom + box.top) / 2;
        // The centre decides, since that is where Activate taps. With a window from 0 to 100, a
        // box from 60 to 130 (centre 95) passes and one from 80 to 130 (centre 105) is clipped.
        if (cx < clip.left || cx > clip.right || cy < clip.bottom || cy > clip.top) f.clipped = true;
      }
      f.order = order++;
      f.item = std::move(item);
      if (f.item.role == "dialog") {
        dialogs.push_back(node->Id());
        pushedDialog = true;
      }
      found.push_back(std::move(f));
    }
    if (node->GetComponent<ScrollRect>() || node->GetComponent<GridLayout>()) {
      groups.push_back(node->Id());
      pushedGroup = true;
    }
    if (node->ClipsChildren() || node->GetComponent<ScrollRect>()) {
      clips.push_back(box);
      pushedClip = true;
    }
    for (const Node* child : node->Children()) Visit(child);
    // Only what this node pushed is popped, so its siblings see the stacks as it found them.
    if (pushedDialog) dialogs.pop_back();
    if (pushedGroup) groups.pop_back();
    if (pushedClip) clips.pop_back();
  }
};

// Reading order: the screen first, then each dialog after its own place;
// inside each, rows from the top, each row from the left.
std::vector<Found> Ordered(std::vector<Found> all) {
  // Id 0 stands for the screen outside any dialog. Dialogs follow in the order they were visited,
  // so an inner dialog comes after its outer one.
  std::vector<std::uint64_t> dialogOrder{0};
  for (const Found& f : all)
    if (f.item.role == "dialog") dialogOrder.push_back(f.item.node->Id());
  std::vector<Found> out;
  out.reserve(all.size());
  for (const std::uint64_t dialog : dialogOrder) {
    std::vector<Found> part;
    for (const Found& f : all)
      if (f.dialog == dialog && f.item.role != "dialog") part.push_back(f);
    std::stable_sort(part.begin(), part.end(), [](const Found& a, const Found& b) { return a.box.top > b.box.top; });
    // Rows: a control starts a new row once its top is clearly below the row's first.
    std::vector<int> row(part.size(), 0);
    float rowTop = part.empty() ? 0.0f : part.front().box.top;
    for (std::size_t i = 0, r = 0; i < part.size(); ++i) {
      // Tops are compared with the first of the row, not with the previous control, so small steps
      // cannot chain into one long row. Tops of 500, 480 and 455 give two rows: 480 is 20 below
      // 500, while 455 is 45 below and starts the next.
      if (rowTop - part[i].box.top > 40.0f) {
        ++r;
        rowTop = part[i].box.top;
      }
      row[i] = static_cast<int>(r);
    }
    std::vector<std::size_t> index(part.size());
    for (std::size_t i = 0; i < index.size(); ++i) index[i] = i;
    // Indices are sorted instead of the items, because row[i] belongs to part[i] and both must
    // stay in step during the sort.
    std::stable_sort(index.begin(), index.end(), [&](std::size_t a, std::size_t b) {
      if (row[a] != row[b]) return row[a] < row[b];
      return part[a].box.left < part[b].box.left;
    });
    // The dialog's own entry was left out of part, so it is placed here, ahead of its controls.
    if (dialog != 0)
      for (const Found& f : all)
        if (f.item.role == "dialog" && f.item.node->Id() == dialog) out.push_back(f);
    for (const std::size_t i : index) out.push_back(part[i]);
  }
  return out;
}

std::vector<Found> Gather() {
  Node* root = Engine::Root();
  Layout::Apply(root);
  Walk walk;
  walk.Visit(root);
  return Ordered(std::move(walk.found));
}

Node* FindIn(Node* node, std::uint64_t id) {
  if (node->Id() == id) return node;
  for (Node* child : node->Children())
    if (Node* hit = FindIn(child, id)) return hit;
  return nullptr;
}

}  // namespace

void Semantics::AddDescriber(Describer describer) {
  // An empty function is dropped here, as calling it in Visit would throw.
  if (describer) Describers().push_back(std::move(describer));
}

void Semantics::ClearDescribers() { Describers().clear(); }

std::string Semantics::LabelsOf(const Node* node) {
  if (!node) return "";
  std::vector<std::string> texts;
  CollectLabels(node, node, texts);
  std::string out;
  for (const auto& t : texts) {
    if (!out.empty()) out += ", ";
    out += t;
  }
  return out;
}

std::string Semantics::TextAt(const Node* node, std::string_view path) {
  const Node* at = node ? node->Find(path) : nullptr;
  if (!at || !at->ActiveInHierarchy()) return "";
  const auto* label = at->GetComponent<Label>();
  return label ? label->PlainText() : "";
}

bool Semantics::ShownAt(const Node* node, std::string_view path) {
  const Node* at = node ? node->Find(path) : nullptr;
  return at && at->ActiveInHierarchy();
}

void Semantics::Join(std::string& out, const std::string& part) {
  if (part.empty()) return;
  if (!out.empty()) out += ", ";
  out += part;
}

// The items point at live nodes without owning them, so use them before the tree changes.
std::vector<SemanticItem> Semantics::Snapshot() {
  std::vector<SemanticItem> out;
  for (Found& f : Gather()) out.push_back(std::move(f.item));
  return out;
}

std::string Semantics::SnapshotJson() {
  nlohmann::json items = nlohmann::json::array();
  for (const Found& f : Gather()) {
    const SemanticItem& it = f.item;
    nlohmann::json j;
    j["id"] = it.node->Id();
    j["role"] = it.role;
    j["node"] = it.node->Name();
    j["name"] = it.name;
    // Fields at their default are left out from here on, so a reader must take a missing flag as
    // false. A checked of -1 leaves the key out, while 0 is written as false.
    if (!it.description.empty()) j["desc"] = it.description;
    j["x"] = std::round((f.box.left + f.box.right) / 2);
    j["y"] = std::round((f.box.bottom + f.box.top) / 2);
    j["w"] = std::round(f.box.right - f.box.left);
    j["h"] = std::round(f.box.top - f.box.bottom);
    j["dialog"] = f.dialog;
    if (it.disabled) j["disabled"] = true;
    if (it.selected) j["selected"] = true;
    if (it.checked >= 0) j["checked"] = it.checked == 1;
    if (!it.key.empty()) j["key"] = it.key;
    if (it.group) j["group"] = it.group;
    if (f.clipped) j["clipped"] = true;
    if (it.role == "slider") {
      j["value"] = it.value;
      j["now"] = it.number;
      j["min"] = it.minimum;
      j["max"] = it.maximum;
      j["inc"] = it.increase;
      j["dec"] = it.decrease;
    }
    items.push_back(std::move(j));
  }
  nlohmann::json out;
  out["items"] = std::move(items);
  out["focus"] = focusId;
  // Label text may hold invalid UTF-8, on which dump would throw by default; replace writes a
  // substitute character instead.
  return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Node* Semantics::FindById(std::uint64_t id) {
  if (id == 0) return nullptr;
  Node* node = FindIn(Engine::Root(), id);
  return node && !node->IsDestroyed() ? node : nullptr;
}

bool Semantics::Reveal(std::uint64_t id) {
  Node* node = FindById(id);
  if (!node || !node->ActiveInHierarchy()) return false;
  Node* view = node->Parent();
  while (view && !view->GetComponent<ScrollRect>()) view = view->Parent();
  // Nothing can be scrolled, so the control counts as revealed where it is.
  if (!view) return true;
  auto* scroll = view->GetComponent<ScrollRect>();
  Layout::Apply(Engine::Root());
  const Box window = BoxOf(view), box = BoxOf(node);
  Vec2 by{0.0f, 0.0f};
  // Moves the content just enough that the whole control is in the window.
  if (scroll->vertical) {
    // With y up, a box top of 950 in a window ending at 900 gives -50 and moves the content down.
    // When both edges stick out, the top one wins.
    if (box.top > window.top) by.y = window.top - box.top;
    else if (box.bottom < window.bottom) by.y = window.bottom - box.bottom;
  }
  if (scroll->horizontal) {
    if (box.right > window.right) by.x = window.right - box.right;
    else if (box.left < window.left) by.x = window.left - box.left;
  }
  if (by.x != 0.0f || by.y != 0.0f) {
    scroll->Drag(by);
    Layout::Apply(Engine::Root());
  }
  return true;
}

bool Semantics::Activate(std::uint64_t id) {
  // Success also proves that the id names a shown node, so the lookup below finds it. The empty
  // step means that no frame runs inside this call.
  if (!Reveal(id)) return false;
  // A quick touch at its centre; the frame that follows lets the event
  // system and the routers decide what it reaches.
  return SceneDriver([] {}).QuickTap(FindById(id));
}

void Semantics::SetFocus(std::uint64_t id) { focusId = id; }
std::uint64_t Semantics::FocusId() { return focusId; }

// A hidden node gives nullptr but focusId is kept, so the focus returns when the node is shown
// again.
const Node* Semantics::Focused() {
  const Node* node = FindById(focusId);
  return node && node->ActiveInHierarchy() ? node : nullptr;
}

void Semantics::Announce(std::string text) {
  if (!text.empty()) Pending().push_back(std::move(text));
}

// The exchange empties the list as it hands it over, so each announcement is delivered once.
std::vector<std::string> Semantics::TakeAnnouncements() { return std::exchange(Pending(), {}); }

}  // namespace platform
