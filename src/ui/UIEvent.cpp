#include "ui/UIEvent.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/PointerInput.h"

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

platform::Vec3 PointerAt() {
  const platform::Vec2 p = platform::PointerInput::Current().Position();
  return {p.x, p.y, 0.0f};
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
  const platform::PointerInput& input = platform::PointerInput::Current();
  if (input.PressedThisFrame()) pressPosition = PointerAt();
  const bool released = input.ReleasedThisFrame();
  if (released) {
    const platform::Vec3 d = PointerAt() - pressPosition;
    drag = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  }
  // After a drag every frame is ignored until the next release.
  if (drag > DragLimit) return;
  if (released && NowPanel == 1) {
    isTargetPanel = IsPointerOverElement();
    if (isTargetPanel) {
      NowPanel = 2;
      lock_ = StartRoutine(Cooldown());
    }
  }
  if (NowPanel == 2 && released && cooldown == 1 && isTargetPanel) {
    cooldown = 0;
    NowPanel = 1;
  }
  drag = 0.0f;
}

bool UIEvent::IsPointerOverElement() {
  const platform::Vec2 p = platform::PointerInput::Current().Position();
  results = platform::EventSystem::Current().RaycastAll(p);
  if (!results.empty()) {
    UIEvent_ItemPanel(results);
    UIEvent_ShopPanel(results);
    UIEvent_DailyPanel(results);
  }
  return IsTargetPanel(results);
}

bool UIEvent::IsTargetPanel(const std::vector<platform::Node*>& hits) const {
  return !hits.empty() && hits.front()->Tag() == "DailyCell";
}

void UIEvent::UIEvent_ItemPanel(const std::vector<platform::Node*>& hits) {
  if (hits.empty()) return;
  platform::Node* top = hits.front();
  const std::string& tag = top->Tag();
  if (tag == "ItemCell") {
    if (onItemCell) onItemCell(top);
  } else if (tag == "EquipCell") {
    if (onEquipCell) onEquipCell(top);
  } else if (tag == "EquipEmptyCell") {
    if (onEquipEmptyCell) onEquipEmptyCell(top);
  }
}

void UIEvent::UIEvent_ShopPanel(const std::vector<platform::Node*>& hits) {
  if (hits.empty() || hits.front()->Tag() != "ShopCell") return;
  int id = 0;
  if (!ParseId(hits.front()->Parent(), id)) {
    platform::Log::Warning("ShopCell without an offer id: " + hits.front()->Path());
    return;
  }
  if (onShopCell) onShopCell(id);
}

void UIEvent::UIEvent_DailyPanel(const std::vector<platform::Node*>& hits) {
  if (hits.empty() || hits.front()->Tag() != "DailyCell") return;
  int id = 0;
  if (!ParseId(hits.front(), id)) {
    platform::Log::Warning("DailyCell without a row id: " + hits.front()->Path());
    return;
  }
  if (onDailyCell) onDailyCell(id);
}

platform::Routine UIEvent::Cooldown() {
  co_await platform::Wait(time);
  platform::Log::Debug("Cooldown ok!!");
  cooldown = 1;
}
