/*
 * Runs the talent screen, leaving the list to sTalent_Logic and the reset to Talent_Manager.
 * OnCreate attaches the list behaviour and builds the cells, OnEner refreshes them on entry, and
 * Button_Reset turns the manager's result code into a toast, redrawing the list only when the
 * reset went through.
 */
#include "talents/cPanel_Talent.h"

#include "core/Data_String.h"
#include "core/IMsgTipView.h"
#include "core/sRoot_InitRoot.h"
#include "talents/Talent_Manager.h"
#include "talents/sTalent_Logic.h"

#include "ui/sRed_Logic.h"

namespace {

void Toast(int text, int tip) {
  if (IMsgTipView::instance) IMsgTipView::instance->Create_DefaultToast(text, tip, "");
}

}  // namespace

void cPanel_Talent::OnCreate() {
  IPanel::OnCreate();
  if (!View()) return;
  if (!uitool) uitool = std::make_shared<UI_Tool>(View());
  talent_logic = uitool->GetOrAddComponent<sTalent_Logic>();
  Buttons();
  Bind_Button("Button_Reset", [this] { Button_Reset(); });
  if (talent_logic) talent_logic->Create_SkillList();
}

void cPanel_Talent::OnEner() {
  IPanel::OnEner();
  if (talent_logic) {
    talent_logic->Show_AddIconToList();
    talent_logic->Show_AddIconToList();
  }
  // Has to stay after the refresh, which turns the dot on itself when some talent can be levelled.
  if (sRed_Logic::instance) sRed_Logic::instance->RedPoint_Talent(false);
}

void cPanel_Talent::Button_Reset() {
  if (!sRoot_InitRoot::instance || !sRoot_InitRoot::instance->talent_manager) return;
  switch (sRoot_InitRoot::instance->talent_manager->Reset_TalentPoint()) {
    case 0:
      Toast(1, Data_String::TipType_Default);
      break;
    case 2:
      Toast(10, Data_String::TipType_Default);
      break;
    case 1:
      Toast(9, Data_String::TipType_Default);
      if (talent_logic) talent_logic->Show_AddIconToList();
      break;
    default:
      break;
  }
}
