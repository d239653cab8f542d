#pragma once
// A fighter's life bar: follows hits and heals step by step and raises the
// floating combat text over itself.
#include <vector>

#include "platform/Behaviour.h"
#include "player/IBattleSliderView.h"

namespace platform {
class Slider;
class Label;
}  // namespace platform

class sBattle_Slider : public platform::Behaviour, public IBattleSliderView {
 public:
  static inline sBattle_Slider* instance = nullptr;
  platform::Slider* slider = nullptr;

  void Awake() override;

  void Init_Slider(int maxValue, int nowValue) override;
  void Update_Slider(const std::vector<int>& _Battle_Damage) override;
  void Update_Slider(int recoverLife) override;
  void Update_MaxSlider(int MaxLife) override;

  // The shown life.
  float Value() const;

 private:
  platform::Slider* Bar();
  void Clamp();
  // The optional "Text_Life" label shows the life as a number.
  void ShowNumber();
};
