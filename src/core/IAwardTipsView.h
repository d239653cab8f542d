#pragma once
// The message panel as the dungeon logic opens it (title and text, no items).
// The panel manager registers itself in `instance`; while it is null no panel opens.
#include <string>

class IAwardTipsView {
 public:
  virtual ~IAwardTipsView() = default;
  virtual void Show_AwardTips(const std::string& _UIName, const std::string& title, const std::string& content,
                              float closeTime) = 0;

  static inline IAwardTipsView* instance = nullptr;
};
