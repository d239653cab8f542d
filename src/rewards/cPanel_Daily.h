#pragma once
// The daily reward panel, opened from the castle.
#include "platform/NodeRef.h"
#include "ui/IPanel.h"

class sDaily_Logic;

class cPanel_Daily : public IPanel {
 public:
  sDaily_Logic* daily_logic = nullptr;
  platform::NodeRef Text_Dic;

  void OnCreate() override;
  void OnEner() override { IPanel::OnEner(); }
  void OnExit() override { IPanel::OnExit(); }
  void Button_Back();
  // Claims today's reward; a refused claim shows nothing.
  void Button_Receive();
};
