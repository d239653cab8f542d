/*
 * Strengthens one equipment slot and shows the result. ShowUpgradeTips stores the slot in Pos,
 * puts an inert copy of the tapped node in the panel and refreshes the texts; each successful
 * upgrade refreshes them again with the new ratio. Pos must be set before a button acts, since
 * level, cost and upgrade are all looked up by it.
 */
#include "items/cPanel_UpgradeTips.h"

#include <string>

#include "items/sItem_Logic.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/NodeCopy.h"
#include "ui/Tool.h"
#include "ui/UI_Manager.h"
#include "ui/View_Kit.h"

namespace {
using ui::RefOf;
using ui::SetText;

// The copy is only a picture: tags off, so a tap on it routes nothing.
void Untag(platform::Node* n) {
  n->SetTag("Untagged");
  for (platform::Node* child : n->Children()) Untag(child);
}

}  // namespace

void cPanel_UpgradeTips::OnCreate() {
  IPanel::OnCreate();
  if (uitool) {
    Text_Pos = RefOf(uitool->FindChildNode("Text_Pos"));
    Text_Level = RefOf(uitool->FindChildNode("Text_Level"));
    Text_Gold = RefOf(uitool->FindChildNode("Text_Gold"));
    ItemCellPos = RefOf(uitool->FindChildNode("ItemCellPos"));
    // The bonus label is found by place, not by name: it is the second child of the list's first
    // row, so reordering the template would bind another node.
    if (platform::Node* list = uitool->FindChildNode("Item_AttList"))
      if (list->ChildCount() > 0 && list->Child(0)->ChildCount() > 1) Attvalue = list->Child(0)->Child(1)->Ref();
  }
  On_Button("Button_Upgrade", [this] { Button_Upgrade(); });
  On_Button("Button_UpgradeX5", [this] { Button_UpgradeX5(); });
  On_Button("Button_Back", [this] { Button_Back(); });
}

void cPanel_UpgradeTips::OnEner() {
  IPanel::OnEner();
  if (platform::Node* view = View()) view->SetAsLastSibling();
}

void cPanel_UpgradeTips::OnExit() {
  IPanel::OnExit();
  platform::Log::Debug("OnExit:cPanel_UpgradeTips");
  if (platform::Node* copy = Poscell.get()) platform::Destroy(copy);
  Poscell.reset();
}

void cPanel_UpgradeTips::ShowUpgradeTips(int _pos, platform::Node* _cell) {
  Pos = _pos;
  SetText(Text_Pos, sItem_Logic::EquipPosName(Pos));
  // A copy left by a show that was never closed would stack under the new one.
  if (platform::Node* old = Poscell.get()) platform::Destroy(old);
  Poscell.reset();
  if (platform::Node* copy = platform::CopyLook(_cell, ItemCellPos.get())) {
    copy->SetLocalPosition({0.0f, 0.0f, 0.0f});
    Untag(copy);
    Poscell = copy->Ref();
  }
  Updata_UpgradeValue(sItem_Logic::instance ? sItem_Logic::instance->Get_UpgradeTotalratio(Pos) : 0);
}

// A refused upgrade returns null and leaves the texts as they are; the five-fold button still
// makes its remaining tries.
void cPanel_UpgradeTips::Button_Upgrade() {
  sItem_Logic* logic = sItem_Logic::instance;
  if (!logic) return;
  if (auto reached = logic->Upgrade_Strengthen(Pos)) Updata_UpgradeValue(reached->totalratio);
}

void cPanel_UpgradeTips::Button_UpgradeX5() {
  for (int i = 0; i < 5; ++i) Button_Upgrade();
}

void cPanel_UpgradeTips::Button_Back() {
  if (ui_manager) ui_manager->HideTips(name);
}

// The value is in thousandths: 125 shows as 12.5 percent.
void cPanel_UpgradeTips::Updata_UpgradeValue(int _value) {
  platform::Log::Debug("Updata_UpgradeValue");
  SetText(Attvalue, "+" + Tool::Format_F2(_value * 0.1) + "%");
  sItem_Logic* logic = sItem_Logic::instance;
  if (!logic) return;
  // Begins with the three characters "LV.", and the copy's label below relies on that: substr(3)
  // turns "LV.7" into "7".
  const std::string level = logic->Get_UpgradeLev(Pos);
  SetText(Text_Level, level);
  SetText(Text_Gold, logic->Get_UpgradeCost(Pos));
  logic->Update_PlayerStrengthenLvText(Pos);
  // The copy shows the slot's level too.
  if (platform::Node* copy = Poscell.get())
    if (platform::Node* slv = copy->FindByName("Text_sLv"))
      if (auto* label = slv->GetComponent<platform::Label>()) label->text = "+" + level.substr(3);
}
