/*
 * Reads nodes as plain data and plays touches into the scene. The static functions look nodes up
 * and measure them; Query takes positions as they stand, while WorldRect and Centre lay out the
 * whole tree first. The instance methods take their target from Centre, send events to
 * PointerInput and run the caller's step between them, so a gesture advances only as far as those
 * steps carry it.
 */
#include "platform/SceneDriver.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/PointerInput.h"
#include "platform/ScrollRect.h"

namespace platform {

Node* SceneDriver::Find(std::string_view path) { return Node::FindInScene(path); }

std::optional<std::string> SceneDriver::Text(const Node* node) {
  const auto* label = node ? node->GetComponent<Label>() : nullptr;
  if (!label) return std::nullopt;
  return label->PlainText();
}

bool SceneDriver::Shown(const Node* node) { return node && node->ActiveInHierarchy(); }

SceneDriver::Info SceneDriver::Query(std::string_view path) {
  Info info;
  const Node* node = Find(path);
  info.exists = node != nullptr;
  if (!node) return info;
  info.active = node->ActiveInHierarchy();
  const Vec3 at = node->WorldPosition();
  const Vec3 scale = node->WorldScale();
  const Vec2 size = node->Size();
  info.centre = {at.x, at.y};
  info.size = {size.x * scale.x, size.y * scale.y};
  info.text = Text(node);
  if (const auto* label = node->GetComponent<Label>()) {
    // World scale is applied as for the size: a font size of 40 under a scale of 0.5 is reported
    // as 20.
    info.fontSize = static_cast<float>(label->fontSize) * std::abs(scale.y);
    info.fit = label->fit;
    info.alignment = Label::AnchorName(label->alignment);
  }
  if (const auto* image = node->GetComponent<Image>()) {
    info.sprite = image->HasSprite();
    // Without a visible shape the radius keeps its default of -1, which tells it apart from a
    // shape with square corners, whose radius is 0.
    if (image->style.kind != StyleKind::None && image->color.a > 0.0f) {
      info.frameRadius = image->style.cornerRadius * std::abs(scale.y);
      info.frameBorder = image->style.borderWidth * std::abs(scale.y);
    }
  }
  // Starts at the parent, so a scroll view is not clipped by its own window. Nested windows are
  // intersected: 0..100 and 50..200 leave 50..100. Windows that do not meet give a left above
  // right or a bottom above top, not an absent clip.
  for (const Node* p = node->Parent(); p; p = p->Parent()) {
    if (!p->ClipsChildren() && !p->GetComponent<ScrollRect>()) continue;
    const Vec3 c = p->WorldPosition();
    const Vec3 s = p->WorldScale();
    const float hw = std::abs(p->Size().x * s.x) / 2.0f, hh = std::abs(p->Size().y * s.y) / 2.0f;
    const Rect window{c.x - hw, c.y - hh, c.x + hw, c.y + hh};
    if (!info.clip) {
      info.clip = window;
    } else {
      info.clip->left = std::max(info.clip->left, window.left);
      info.clip->bottom = std::max(info.clip->bottom, window.bottom);
      info.clip->right = std::min(info.clip->right, window.right);
      info.clip->top = std::min(info.clip->top, window.top);
    }
  }
  for (const Node* child : node->Children())
    if (child->ActiveSelf()) info.children.push_back(child->Name());
  return info;
}

SceneDriver::Rect SceneDriver::WorldRect(const Node* node) {
  if (!node) return {};
  Layout::Apply(Engine::Root());
  const Vec3 c = node->WorldPosition();
  const Vec3 s = node->WorldScale();
  const float hw = node->Size().x * s.x / 2.0f, hh = node->Size().y * s.y / 2.0f;
  return {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
}

Vec2 SceneDriver::Centre(const Node* node) {
  if (!node) return {};
  Layout::Apply(Engine::Root());
  const Vec3 at = node->WorldPosition();
  return {at.x, at.y};
}

Node* SceneDriver::HitAtCentre(const Node* node) {
  if (!node) return nullptr;
  return EventSystem::Current().Raycast(Centre(node));
}

bool SceneDriver::Reachable(const Node* node) {
  if (!Shown(node)) return false;
  // Walks up from what was hit, so a label inside a button counts as the button. A hit on a parent
  // of the node does not count.
  for (const Node* hit = HitAtCentre(node); hit; hit = hit->Parent())
    if (hit == node) return true;
  return false;
}

// Members are initialised in declaration order, so step_ is already filled when moveStep_ falls
// back to a copy of it; the parameter itself has been moved from by then.
SceneDriver::SceneDriver(Step step, Step moveStep)
    : step_(std::move(step)), moveStep_(moveStep ? std::move(moveStep) : step_) {}

bool SceneDriver::Tap(const Node* node) const {
  if (!Shown(node)) return false;
  // Taken once, so the release lands where the press did even if the step between them moves the
  // node.
  const Vec2 at = Centre(node);
  auto& input = PointerInput::Current();
  input.Press(at);
  step_();
  input.Release(at);
  step_();
  return true;
}

bool SceneDriver::QuickTap(const Node* node) const {
  if (!Shown(node)) return false;
  const Vec2 at = Centre(node);
  auto& input = PointerInput::Current();
  input.Press(at);
  input.Release(at);
  step_();
  return true;
}

void SceneDriver::Drag(Vec2 from, Vec2 by, int moves) const {
  auto& input = PointerInput::Current();
  input.Press(from);
  step_();
  for (int i = 1; i <= moves; ++i) {
    // Each position is measured from the start, so rounding does not add up: four moves by 100 go
    // to 25, 50, 75 and 100. The casts prevent an integer division that would give 0 until the
    // last move.
    input.Move(from + by * (static_cast<float>(i) / static_cast<float>(moves)));
    moveStep_();
  }
  input.Release(from + by);
  step_();
}

bool SceneDriver::ScrollIntoView(const Node* node) const {
  if (!Shown(node)) return false;
  const Node* view = node->Parent();
  while (view && !view->GetComponent<ScrollRect>()) view = view->Parent();
  // With no scroll view above there is nothing to drag, so the answer is whether the node can be
  // reached already.
  if (!view) return Reachable(node);
  // Reachable lays the scene out, so the positions read after it are current.
  for (int attempt = 0; attempt < 8 && !Reachable(node); ++attempt) {
    const Vec3 centre = view->WorldPosition();
    // One drag covers at most 40% of the window height. In a window 1000 high, a node 900 below
    // the centre gives a dy of 400, dragged from 200 below the centre to 200 above it; further
    // attempts cover the rest.
    const float reach = view->Size().y * view->LocalScale().y * 0.4f;
    const float dy = std::clamp(centre.y - node->WorldPosition().y, -reach, reach);
    // The centres already match, so another drag would not help; something else decides whether
    // the node is reachable.
    if (std::abs(dy) < 1.0f) break;
    // The drag starts a little off centre, against the direction of travel,
    // so that the whole move stays inside the window.
    Drag({centre.x, centre.y - dy / 2}, {0.0f, dy});
  }
  return Reachable(node);
}

}  // namespace platform
