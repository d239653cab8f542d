#pragma once
// A fighter's life bar as the battle rules see it.
#include <vector>

class IBattleSliderView {
 public:
  virtual ~IBattleSliderView() = default;
  // Maximum and value; a nowValue of 0 shows the bar full.
  virtual void Init_Slider(int maxValue, int nowValue) = 0;
  // A hit result (new life, damage, critical flag, dodge flag).
  virtual void Update_Slider(const std::vector<int>& _Battle_Damage) = 0;
  // A heal.
  virtual void Update_Slider(int recoverLife) = 0;
  virtual void Update_MaxSlider(int MaxLife) = 0;
};
