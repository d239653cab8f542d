#pragma once
// Tap routing for panels whose cells are not buttons (inventory, shop,
// daily). A release close to its press (10 units at most) is a tap: when the
// same element is topmost under the press and the release, and no button took
// the release, that element is handed to the handler of its tag.
// After a daily-cell tap the routing locks for 0.3 s, and the first tap
// after that only unlocks it, so a reward cannot be claimed by quick taps.
#include <functional>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/NodeRef.h"
#include "platform/Routine.h"
#include "platform/Vec3.h"

namespace platform {
class Node;
struct Tap;
}

class UIEvent : public platform::Behaviour {
 public:
  static UIEvent* instance;

  platform::NodeRef canvas;
  float drag = 0.0f;
  platform::Vec3 pressPosition{};
  // 1 open, 2 locked after a daily-cell tap.
  int NowPanel = 1;
  // 1 once the lock's wait has passed.
  int cooldown = 0;
  float time = 0.3f;
  // Elements under the pointer at the last routed tap, topmost first.
  std::vector<platform::Node*> results;
  bool isTargetPanel = false;

  // Handlers by tag, set by the panel that carries the behaviour. The cell
  // handlers get the hit element; the shop gets the offer id (the name of
  // the hit element's parent), the daily track the row id (its own name).
  std::function<void(platform::Node*)> onItemCell;
  std::function<void(platform::Node*)> onEquipCell;
  std::function<void(platform::Node*)> onEquipEmptyCell;
  std::function<void(int)> onShopCell;
  std::function<void(int)> onDailyCell;

  static constexpr float DragLimit = 10.0f;

  ~UIEvent() override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  // Routes the tap being handled; true when its element is a daily cell.
  bool IsPointerOverElement();
  bool IsTargetPanel(const std::vector<platform::Node*>& hits) const;
  void UIEvent_ItemPanel(const std::vector<platform::Node*>& hits);
  void UIEvent_ShopPanel(const std::vector<platform::Node*>& hits);
  void UIEvent_DailyPanel(const std::vector<platform::Node*>& hits);
  // The lock's wait: 0.3 s, "Cooldown ok!!", then the next tap unlocks.
  platform::Routine Cooldown();

 private:
  platform::RoutineHandle lock_;
  platform::Tap* tap_ = nullptr;  // the release being routed
  bool routedNow_ = false;        // a handler took it
};
