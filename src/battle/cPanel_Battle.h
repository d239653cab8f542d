#pragma once
// The battle panel: attaches the battle views to its node once, and on each
// entry starts the battle, deals the board if empty and refreshes the hero.
#include "ui/IPanel.h"

class cPanel_Battle : public IPanel {
 public:
  void OnCreate() override;
  void OnEner() override;
  void OnExit() override;
  void OnPause() override;
  void OnResume() override;
  void Button_OpenShopPanel();
};
