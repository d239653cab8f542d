#pragma once
// An experience bar (level number, bar and percentage).
class IPlayerSliderView {
 public:
  virtual ~IPlayerSliderView() = default;
  virtual void Update_Slider(int _nowlevel, int _nowexp) = 0;
};
