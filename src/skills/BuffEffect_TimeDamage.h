#pragma once
// A buff that strikes once every second it runs, the last second included.
#include "skills/IBuff.h"

class BuffEffect_TimeDamage : public IBuff {
 public:
  void TimeOnce_Buff() override;
};
