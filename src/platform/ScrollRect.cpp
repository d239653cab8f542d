/*
 * Moves a content node inside a window node and holds it within the window's edges. Drag and
 * SetVerticalNormalizedPosition set a position first and then let Clamp correct it, while
 * KeepInBounds calls Clamp only after a size change. Positions are local to the window, and a
 * larger y shows content further down.
 */
#include "platform/ScrollRect.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/JsonFields.h"
#include "platform/Node.h"

namespace platform {

Node* ScrollRect::Content() const {
  if (Node* c = content.get()) return c;
  return node() ? node()->Find("Content") : nullptr;
}

// Content edges relative to the window's centre, in the window's units.
void ScrollRect::Clamp(Node* c) const {
  // Callers make sure that node() is not null before coming here.
  const Vec2 view = node()->Size();
  Vec3 pos = c->LocalPosition();
  const Vec3 s = c->LocalScale();
  const float h = c->Size().y * s.y;
  const float w = c->Size().x * s.x;
  if (vertical) {
    // Top edge at least at the window's top; bottom edge at most at its bottom.
    const float topAligned = view.y / 2.0f - h / 2.0f;  // content top at window top
    const float bottomAligned = -view.y / 2.0f + h / 2.0f;
    // A window 1000 high with content 1600 high allows y from -300 to 300. Content that fits is
    // pinned to the top; its bounds would be in the wrong order for std::clamp.
    pos.y = h <= view.y ? topAligned : std::clamp(pos.y, topAligned, bottomAligned);
  }
  if (horizontal) {
    const float leftAligned = -view.x / 2.0f + w / 2.0f;
    const float rightAligned = view.x / 2.0f - w / 2.0f;
    // The order is the reverse of the vertical case: the left edges meet at the largest x, the
    // right edges at the smallest.
    pos.x = w <= view.x ? leftAligned : std::clamp(pos.x, rightAligned, leftAligned);
  }
  c->SetLocalPosition(pos);
}

void ScrollRect::KeepInBounds() {
  if (!node()) return;
  const Vec2 view = node()->Size();
  // The remembered size starts at -1 by -1, so the first pass with a real size goes on to clamp.
  if (view == laidOutSize_) return;
  laidOutSize_ = view;
  if (Node* c = Content()) Clamp(c);
}

void ScrollRect::Drag(Vec2 delta) {
  Node* c = Content();
  if (!c || !node()) return;
  const Vec3 s = node()->WorldScale();
  Vec3 pos = c->LocalPosition();
  // Canvas units become local ones: a drag of 30 at world scale 0.5 moves the content by 60. A
  // zero scale is skipped to avoid dividing by it.
  if (vertical && s.y != 0.0f) pos.y += delta.y / s.y;
  if (horizontal && s.x != 0.0f) pos.x += delta.x / s.x;
  c->SetLocalPosition(pos);
  Clamp(c);
}

float ScrollRect::VerticalNormalizedPosition() const {
  Node* c = Content();
  if (!c || !node()) return 1.0f;
  const float view = node()->Size().y;
  const float h = c->Size().y * c->LocalScale().y;
  // Also keeps the division below from meeting a range of zero.
  if (h <= view) return 1.0f;
  const float top = view / 2.0f - h / 2.0f;
  const float bottom = -view / 2.0f + h / 2.0f;
  return std::clamp(1.0f - (c->LocalPosition().y - top) / (bottom - top), 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
  Node* c = Content();
  if (!c || !node()) return;
  const float view = node()->Size().y;
  const float h = c->Size().y * c->LocalScale().y;
  Vec3 pos = c->LocalPosition();
  const float top = view / 2.0f - h / 2.0f;
  const float bottom = -view / 2.0f + h / 2.0f;
  // With top -300 and bottom 300, position 0.25 gives y 150.
  pos.y = top + (bottom - top) * (1.0f - std::clamp(position, 0.0f, 1.0f));
  c->SetLocalPosition(pos);
  Clamp(c);
}

void ScrollRect::ReadProperties(const nlohmann::json& p) {
  JsonFields::Read(p, "horizontal", horizontal);
  JsonFields::Read(p, "vertical", vertical);
}

}  // namespace platform
