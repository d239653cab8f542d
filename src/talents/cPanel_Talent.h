#pragma once
// The talent screen: the talent list and the reset button.
#include "ui/IPanel.h"

class sTalent_Logic;

class cPanel_Talent : public IPanel {
 public:
  sTalent_Logic* talent_logic = nullptr;

  void OnCreate() override;
  // Refreshes the marks, then always hides the talent tab's red dot.
  void OnEner() override;
  void OnExit() override {}
  void OnPause() override { IPanel::OnPause(); }
  void OnResume() override { IPanel::OnResume(); }
  void Button_Reset();
};
