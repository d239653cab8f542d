#pragma once
// Toasts as the game logic raises them, from any folder. The toast service
// registers itself in `instance`; while it is null no toast is shown.
#include <string>

namespace platform {
class Node;
}

class IMsgTipView {
 public:
  virtual ~IMsgTipView() = default;
  // Language text _lanuageid followed by _strConent, in the style of tip type tipid.
  virtual void Create_DefaultToast(int _lanuageid, int tipid, const std::string& _strConent) = 0;
  // Floating combat text over a fighter's life bar: a hit (critical 1 for a
  // critical one) or, with dodge 1, a miss; and a heal.
  virtual void Damage_Tips(platform::Node* /*bar*/, int /*damage*/, int /*critical*/, int /*dodge*/) {}
  virtual void Recover_Tips(platform::Node* /*bar*/, int /*recoverLife*/) {}
  // A moment that pays several things at once (a boss kill): the toasts
  // raised between these calls are shown together, in their order, in one
  // short banner under `title` instead of one above the other.
  virtual void Begin_Banner(const std::string& /*title*/) {}
  virtual void End_Banner() {}

  static inline IMsgTipView* instance = nullptr;
};
