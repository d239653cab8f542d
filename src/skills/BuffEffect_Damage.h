#pragma once
// A buff that strikes once, when it starts.
#include "skills/IBuff.h"

class BuffEffect_Damage : public IBuff {
 public:
  void Start_Buff() override;
};
