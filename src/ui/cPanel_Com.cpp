/*
 * Drives the bar of tabs and currency counters. Creation subscribes to the manager's change event,
 * looks up each counter's node and then its label, writes all three values once, wires the buttons
 * and finally selects the battle tab. After that an event with a type code rewrites the one
 * matching counter, while a tap goes through btn_Click, which moves the highlight, asks the
 * manager for the panel and records the tab in nowBtn.
 */
#include "ui/cPanel_Com.h"

#include "core/Data_String.h"
#include "core/btn_ComPanel.h"
#include "core/sRoot_InitRoot.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "save/Money.h"
#include "save/sRoot_SaveManager.h"
#include "ui/Currency_Tips.h"
#include "ui/Game_Settings.h"
#include "ui/Tool.h"
#include "ui/UI_Manager.h"

namespace {

platform::NodeRef RefOf(platform::Node* node) { return node ? node->Ref() : platform::NodeRef(); }

}  // namespace

cPanel_Com::~cPanel_Com() {
  // The callback captures this, so the subscription has to end with the object; an id of 0 means
  // there is none to end.
  if (subscription_ != 0 && ui_manager) ui_manager->dGameDataChange.Unsubscribe(subscription_);
}

std::string cPanel_Com::Format_Counter(long long value) { return Game_Settings::Format_Balance(value); }

platform::NodeRef cPanel_Com::LabelIn(const platform::NodeRef& status, const char* labelName) const {
  // The search starts at the counter's own node. A missing counter gives an empty ref, which Write
  // then skips.
  platform::Node* from = status.get();
  if (!from || !uitool) return {};
  return RefOf(uitool->FindChildNode(labelName, from));
}

void cPanel_Com::Write(const platform::NodeRef& labelNode, long long value) {
  if (platform::Node* n = labelNode.get())
    if (auto* label = n->GetComponent<platform::Label>()) label->text = Format_Counter(value);
}

void cPanel_Com::OnCreate() {
  IPanel::OnCreate();
  if (ui_manager && subscription_ == 0)
    subscription_ = ui_manager->dGameDataChange.Subscribe([this](int chgType) { Update_GameValue(chgType); });
  if (uitool) {
    Status_Gold = RefOf(uitool->FindChildNode("Status_Gold"));
    Status_Gem = RefOf(uitool->FindChildNode("Status_Gem"));
    Status_Talent = RefOf(uitool->FindChildNode("Status_Talent"));
  }
  Text_Gold = LabelIn(Status_Gold, "Text_Gold");
  Text_Gem = LabelIn(Status_Gem, "Text_Gem");
  Text_Talent = LabelIn(Status_Talent, "Text_Talent");
  // The label refs must be found before these calls, or the first values would be written nowhere.
  Update_GameValue(Data_String::type_Gold);
  Update_GameValue(Data_String::type_Gem);
  Update_GameValue(Data_String::type_TalentPoint);
  Btn_AddListener();
  // A tapped counter says what it counts, where it comes from and what it buys
  // (each pill holds a touch area of full size over it).
  Bind_Button("Button_Gold", [] { Currency_Tips::Show(Data_String::type_Gold); });
  Bind_Button("Button_Gem", [] { Currency_Tips::Show(Data_String::type_Gem); });
  Bind_Button("Button_Talent", [] { Currency_Tips::Show(Data_String::type_TalentPoint); });
  btn_Click(static_cast<int>(btn_ComPanel::Panel_Battle));
}

void cPanel_Com::Btn_AddListener() {
  for (int i = 0; i < static_cast<int>(btn_ComPanel::Conut); ++i)
    Bind_Button("Button" + std::to_string(i), [this, i] { btn_Click(i); });
}

void cPanel_Com::btn_Click(int _btnid) {
  if (_btnid < 0 || _btnid >= static_cast<int>(btn_ComPanel::Conut)) return;
  const std::string btn = "Button" + std::to_string(_btnid);
  if (btn == nowBtn) return;
  // nowBtn still names the old tab here, so it must not be updated earlier. On the first selection
  // it is empty and Btn_Selecet returns at once.
  Btn_Selecet(nowBtn, false);
  Btn_Selecet(btn, true);
  if (ui_manager) ui_manager->ShowUI(btn_ComPanel_Name(static_cast<btn_ComPanel>(_btnid)));
  nowBtn = btn;
}

void cPanel_Com::Btn_Selecet(const std::string& _btn, bool _bool) {
  if (_btn.empty() || !uitool) return;
  platform::Node* button = uitool->FindChildNode(_btn);
  if (!button) return;
  if (platform::Node* highlight = button->Child(0)) highlight->SetActive(_bool);
}

void cPanel_Com::Update_GameValue(int chgType) {
  Money* money = sRoot_InitRoot::money.get();
  switch (chgType) {
    case Data_String::type_Gold:
      Write(Text_Gold, money ? money->GetGold() : 0);
      break;
    case Data_String::type_Gem:
      Write(Text_Gem, money ? money->GetGem() : 0);
      break;
    case Data_String::type_TalentPoint: {
      const sRoot_SaveManager* save = sRoot_SaveManager::instance;
      // The counter reads 0 while no save data is loaded.
      Write(Text_Talent, save && save->cDataSave ? save->cDataSave->ResidueTalentPoint : 0);
      break;
    }
    default:
      break;
  }
}
