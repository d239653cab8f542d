#pragma once
// The message panel as the dungeon logic opens it (title and text, no items).
// When nothing registers in `instance`, the root's panel manager opens it.
#include <string>

class IAwardTipsView {
 public:
  virtual ~IAwardTipsView() = default;
  virtual void Show_AwardTips(const std::string& _UIName, const std::string& title, const std::string& content,
                              float closeTime) = 0;

  static inline IAwardTipsView* instance = nullptr;
};
