/*
 * Gives the castle view its idle and castle logic on entry and binds its three doors. Each door
 * asks the manager to open a second-level panel with the castle's view as parent.
 */
#include "ui/cPanel_Castle.h"

#include "core/UI_StringData.h"
#include "rewards/sIdle_Logic.h"
#include "ui/UI_Manager.h"
#include "ui/cPanel_Settings.h"
#include "rewards/sCastle_Logic.h"

void cPanel_Castle::OnEner() {
  IPanel::OnEner();
  // Adds the component only when missing, so entering again does not stack a second one.
  if (uitool) uitool->GetOrAddComponent<sIdle_Logic>();
  if (uitool) uitool->GetOrAddComponent<sCastle_Logic>();
  Bind_Button("Button_OPenShop", [this] { Button_OPenShop(); });
  Bind_Button("Button_OPenDaily", [this] { Button_OPenDaily(); });
  Bind_Button("Button_Settings", [this] { Button_OpenSettings(); });
}

void cPanel_Castle::Button_OpenSettings() {
  if (!ui_manager) return;
  // Built on first use: nothing else needs it.
  ui_manager->Create(std::make_shared<cPanel_Settings>(), "Prefabs/UI/Panel_Settings", true, UI_StringData::type_Tips);
  // The name must equal the last part of the path above, which is how Create registered it.
  ui_manager->Show_UILv2("Panel_Settings", View());
}

void cPanel_Castle::OnExit() {}

void cPanel_Castle::Button_OPenShop() {
  if (ui_manager) ui_manager->Show_UILv2(UI_StringData::Panel_Shop, View());
}

void cPanel_Castle::Button_OPenDaily() {
  if (ui_manager) ui_manager->Show_UILv2(UI_StringData::Panel_Daily, View());
}
