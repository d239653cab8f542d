/*
 * Shows the hero's total attributes: creation binds the list and both closing buttons, ShowAttTips
 * has sItem_Logic recompute the totals and write the rows, and closing goes through the UI manager
 * by the panel's name.
 */
#include "items/cPanel_AttTips.h"

#include "items/sItem_Logic.h"
#include "platform/Node.h"
#include "ui/UI_Manager.h"

void cPanel_AttTips::OnCreate() {
  IPanel::OnCreate();
  if (uitool)
    if (platform::Node* list = uitool->FindChildNode("Item_AttList")) Item_AttList = list->Ref();
  On_Button("Button_Back", [this] { Button_Back(); });
  // The summary only informs: a tap on the dimmed area closes it too.
  On_Button("Button_Outside", [this] { Button_Back(); });
}

void cPanel_AttTips::OnEner() {
  IPanel::OnEner();
  if (platform::Node* view = View()) view->SetAsLastSibling();
}

void cPanel_AttTips::OnExit() { IPanel::OnExit(); }

void cPanel_AttTips::ShowAttTips() {
  if (sItem_Logic::instance) sItem_Logic::instance->Show_TotalAttList(Item_AttList.get());
}

void cPanel_AttTips::Button_Back() {
  if (ui_manager) ui_manager->HideTips(name);
}
