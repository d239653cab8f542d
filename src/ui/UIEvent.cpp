#include "ui/UIEvent.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/Log.h"
#include "platform/Node.h"

UIEvent* UIEvent::instance = nullptr;

namespace {

// The node name as a cell id; false for a name that is not a whole number.
bool ParseId(const platform::Node* node, int& id) {
  if (!node) return false;
  const std::string& text = node->Name();
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, id);
  return error == std::errc() && at == end && !text.empty();
}

}  // namespace

UIEvent::~UIEvent() {
  if (instance == this) instance = nullptr;
}

void UIEvent::Awake() {
  instance = this;
  if (platform::Node* root = platform::Engine::Root()->Find("Canvas")) canvas = root->Ref();
  NowPanel = 1;
  time = 0.3f;
}

void UIEvent::OnEnable() {
  // Hiding the panel ends the lock's wait; start it again on return so the
  // routing cannot stay locked for the rest of the run.
  if (NowPanel == 2 && cooldown == 0 && !platform::IsRunning(lock_)) lock_ = StartRoutine(Cooldown());
}

void UIEvent::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void UIEvent::Update() {
  // Each release of the frame in turn, as the event system saw it: the press
  // and release targets were taken before any click of that release ran.
  for (platform::Tap& tap : platform::EventSystem::Current().TapsThisFrame()) {
    pressPosition = {tap.pressAt.x, tap.pressAt.y, 0.0f};
    const platform::Vec2 d = tap.releaseAt - tap.pressAt;
    drag = std::sqrt(d.x * d.x + d.y * d.y);
    // After a drag nothing is routed until the next release.
    if (drag > DragLimit) continue;
    if (NowPanel == 1) {
      tap_ = &tap;
      isTargetPanel = IsPointerOverElement();
      tap_ = nullptr;
      if (isTargetPanel) {
        NowPanel = 2;
        lock_ = StartRoutine(Cooldown());
      }
    }
    if (NowPanel == 2 && cooldown == 1 && isTargetPanel) {
      cooldown = 0;
      NowPanel = 1;
    }
    drag = 0.0f;
  }
}

bool UIEvent::IsPointerOverElement() {
  results.clear();
  // Only the element under both the press and the release, on a release that
  // no button took: a closing tap never opens what lay beneath it.
  platform::Node* target = tap_ ? tap_->Target() : nullptr;
  if (!target) return false;
  results.push_back(target);
  UIEvent_ItemPanel(results);
  UIEvent_ShopPanel(results);
  UIEvent_DailyPanel(results);
  const bool daily = IsTargetPanel(results);
  // One release opens at most one thing, whichever panel routes it.
  if (routedNow_) tap_->routed = true;
  routedNow_ = false;
  return daily;
}

bool UIEvent::IsTargetPanel(const std::vector<platform::Node*>& hits) const {
  return !hits.empty() && hits.front()->Tag() == "DailyCell";
}

void UIEvent::UIEvent_ItemPanel(const std::vector<platform::Node*>& hits) {
  if (hits.empty()) return;
  platform::Node* top = hits.front();
  const std::string& tag = top->Tag();
  if (tag == "ItemCell" && onItemCell) {
    routedNow_ = true;
    onItemCell(top);
  } else if (tag == "EquipCell" && onEquipCell) {
    routedNow_ = true;
    onEquipCell(top);
  } else if (tag == "EquipEmptyCell" && onEquipEmptyCell) {
    routedNow_ = true;
    onEquipEmptyCell(top);
  }
}

void UIEvent::UIEvent_ShopPanel(const std::vector<platform::Node*>& hits) {
  if (hits.empty() || hits.front()->Tag() != "ShopCell") return;
  int id = 0;
  if (!ParseId(hits.front()->Parent(), id)) {
    platform::Log::Warning("ShopCell without an offer id: " + hits.front()->Path());
    return;
  }
  if (!onShopCell) return;
  routedNow_ = true;
  onShopCell(id);
}

void UIEvent::UIEvent_DailyPanel(const std::vector<platform::Node*>& hits) {
  if (hits.empty() || hits.front()->Tag() != "DailyCell") return;
  int id = 0;
  if (!ParseId(hits.front(), id)) {
    platform::Log::Warning("DailyCell without a row id: " + hits.front()->Path());
    return;
  }
  if (!onDailyCell) return;
  routedNow_ = true;
  onDailyCell(id);
}

platform::Routine UIEvent::Cooldown() {
  co_await platform::Wait(time);
  platform::Log::Debug("Cooldown ok!!");
  cooldown = 1;
}
