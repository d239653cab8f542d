#pragma once
// The shop panel, opened from the castle: the offer list, the back button,
// the 30-gem refresh and the time until the next daily draw.
#include "platform/NodeRef.h"
#include "ui/IPanel.h"

class sShop_Logic;

class cPanel_Shop : public IPanel {
 public:
  sShop_Logic* shop_logic = nullptr;
  platform::NodeRef Text_Dic;
  platform::NodeRef Text_Gold;

  void OnCreate() override;
  // The countdown is set only here, when the panel is entered.
  void OnEner() override;
  void OnExit() override { IPanel::OnExit(); }
  void Button_Back();
  void Button_Refresh();
  // "Next refresh : 5H 23M": the time left until the next local midnight.
  void Re_Time();
};
