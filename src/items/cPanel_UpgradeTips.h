#pragma once
// Strengthening of one equipment slot, reached by tapping the slot: its
// level, bonus and next cost, with one and five-fold upgrade buttons. Built
// once with the main panels and refilled on every show.
#include "platform/NodeRef.h"
#include "ui/IPanel.h"

class cPanel_UpgradeTips : public IPanel {
 public:
  int Pos = 0;
  // The copy of the tapped slot shown in the panel.
  platform::NodeRef Poscell;
  platform::NodeRef Text_Pos, Text_Level, Text_Gold, ItemCellPos, Attvalue;

  void OnCreate() override;
  void OnEner() override;
  void OnExit() override;
  void ShowUpgradeTips(int _pos, platform::Node* _cell) override;

  void Button_Upgrade();
  void Button_UpgradeX5();
  void Button_Back();
  void Updata_UpgradeValue(int _value);
};
