#pragma once
// The hero's power label of the inventory panel ("###,###"; empty at 0).
#include "platform/Behaviour.h"
#include "player/IPowerView.h"

namespace platform {
class Label;
}

class sPlayer_Power : public platform::Behaviour, public IPowerView {
 public:
  static inline sPlayer_Power* instance = nullptr;
  platform::Label* Text_Power = nullptr;

  ~sPlayer_Power() override;
  void Awake() override;
  void OnDestroy() override;
  void Update_Power(int _Power) override;

 private:
  void Unregister();
};
