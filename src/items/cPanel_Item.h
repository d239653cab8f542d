#pragma once
// The inventory main panel: the bag grid (kept by sItem_Logic), the eight
// slots around the hero, the hero's level bar and power, and the doors to
// the item, upgrade and attribute tips. Cells are not buttons: the panel's
// tap routing hands the tapped cell to the handlers here by its tag.
#include "ui/IPanel.h"

namespace platform {
class Node;
}

class sItem_Logic;

class cPanel_Item : public IPanel {
 public:
  void OnCreate() override;
  // The base entry, the bag back at its top, fresh hero totals, the tab's dot off.
  void OnEner() override;
  void OnExit() override;
  void OnPause() override { IPanel::OnPause(); }
  void OnResume() override { IPanel::OnResume(); }

  void Button_ItemCell(platform::Node* _ItemCell);
  void Button_Equip(platform::Node* _EquipCell);
  void Button_EquipEmpty(platform::Node* _EquipEmptyCell);
  void Button_TotalAtt();
  // Every node tagged "EquipEmptyCell" under the number its name spells.
  void Get_EquipListGo();

  sItem_Logic* Logic() const { return logic_; }

 private:
  sItem_Logic* logic_ = nullptr;
};
