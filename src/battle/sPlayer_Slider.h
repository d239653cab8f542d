#pragma once
// An experience bar: level number, bar and percentage ("f2" + "%"). Used on
// the hero's card and on the inventory panel's player block.
#include "platform/Behaviour.h"
#include "player/IPlayerSliderView.h"

namespace platform {
class Slider;
class Label;
}  // namespace platform

class sPlayer_Slider : public platform::Behaviour, public IPlayerSliderView {
 public:
  // "PlayerLevel/Slider_Level", a bar of 0..100.
  platform::Slider* slider = nullptr;
  platform::Label* PlayerLevel = nullptr;
  platform::Label* Text_Exp = nullptr;

  void Awake() override;
  void Update_Slider(int _nowlevel, int _nowexp) override;

 private:
  void FindParts();
};
