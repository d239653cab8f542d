#pragma once
// Toasts as the player and battle logic raise them. The toast service
// registers itself in `instance`; while it is null no toast is shown.
#include <string>

class IMsgTipView {
 public:
  virtual ~IMsgTipView() = default;
  // Language text _lanuageid followed by _strConent, in the style of tip type tipid.
  virtual void Create_DefaultToast(int _lanuageid, int tipid, const std::string& _strConent) = 0;

  static inline IMsgTipView* instance = nullptr;
};
