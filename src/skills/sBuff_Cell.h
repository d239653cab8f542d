#pragma once
// One buff icon; its label shows the stack count.
#include "platform/Behaviour.h"
#include "skills/IBuffCellView.h"

namespace platform {
class Label;
}

class sBuff_Cell : public platform::Behaviour, public IBuffCellView {
 public:
  platform::Label* Text_buff = nullptr;

  void Update_BuffText(int _value) override;
};
