#pragma once
// Remembers what the pointer went down on. A tap that closes a tips panel
// releases over the screen below it; the cell found there at release was
// never pressed, so the inventory ignores it instead of opening another panel.
#include "platform/Behaviour.h"
#include "platform/NodeRef.h"

class sItem_PressGuard : public platform::Behaviour {
 public:
  void Update() override;
  // The topmost element at the last press was this node.
  bool PressedOn(const platform::Node* hit) const;

 private:
  platform::NodeRef pressed_;
  bool known_ = false;
};
