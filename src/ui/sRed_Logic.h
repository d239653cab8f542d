#pragma once
// The notification dots of the talent and inventory tabs, on the common bar.
#include "platform/Behaviour.h"
#include "platform/NodeRef.h"

class sRed_Logic : public platform::Behaviour {
 public:
  static sRed_Logic* instance;

  platform::NodeRef Btn_Talent_red;
  platform::NodeRef Btn_Item_red;

  ~sRed_Logic() override;
  // Finds both dots under this node and hides them.
  void Awake() override;
  void OnDestroy() override;

  void RedPoint_Talent(bool isShow);
  void RedPoint_Item(bool isShow);
};
