#pragma once
// The award panel as the reward rules see it. The item views register
// themselves in `instance`; until then awards are granted without a panel.
#include <string>
#include <utility>
#include <vector>

class IAwardView {
 public:
  virtual ~IAwardView() = default;
  // A list of (reward code or item id, count) entries, in order, under a title.
  virtual void AwardTips(const std::vector<std::pair<int, int>>& itemlist, const std::string& Str) = 0;
  // One entry under a title.
  virtual void AwardTips(int itemId, int num, const std::string& Str) = 0;

  static IAwardView* instance;
};
