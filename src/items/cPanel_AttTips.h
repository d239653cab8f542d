#pragma once
// The hero's nine total attributes, refilled on every show.
#include "platform/NodeRef.h"
#include "ui/IPanel.h"

class cPanel_AttTips : public IPanel {
 public:
  platform::NodeRef Item_AttList;

  void OnCreate() override;
  void OnEner() override;
  void OnExit() override;
  void ShowAttTips() override;
  void Button_Back();
};
