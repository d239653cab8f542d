#include "talents/cPanel_TalentTips.h"

#include <string>

#include "core/Data_String.h"
#include "core/IMsgTipView.h"
#include "core/sRoot_InitRoot.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "skills/Buff_BaseData.h"
#include "skills/Buff_Data.h"
#include "skills/Skill_Data.h"
#include "talents/Talent_Manager.h"
#include "talents/sTalent_Logic.h"
#include "ui/UI_Manager.h"
#include "ui/View_Kit.h"

namespace {
using ui::RefOf;
using ui::SetText;
using ui::Text;

void RefreshMarks() {
  if (sTalent_Logic::instance) sTalent_Logic::instance->Show_AddIconToList();
}

std::shared_ptr<Buff_BaseData> DisplayBuff(const Talent_Data& talent) {
  if (!talent.talent_skilldata || talent.talent_skilldata->data_buffidlist.empty()) return nullptr;
  return talent.talent_skilldata->data_buffidlist.front();
}

}  // namespace

void cPanel_TalentTips::OnCreate() {
  IPanel::OnCreate();
  platform::Node* view = View();
  if (!view) return;
  Text_point = RefOf(view->FindByName("Text_point"));
  Text_DicNow = RefOf(view->FindByName("Text_DicNow"));
  Text_TotalDic = RefOf(view->FindByName("Text_TotalDic"));
  Text_Name = RefOf(view->FindByName("Text_Name"));
  Iamge_TalentCell = RefOf(view->FindByName("Iamge_TalentCell"));
  Image_Glow = RefOf(view->FindByName("Image_Glow"));
  AwardList = RefOf(view->FindByName("AwardList"));
  Buttons();
  Bind_Button("Button_Upgrade", [this] { Button_Upgrade(); });
  Bind_Button("Button_Back", [this] { Button_Back(); });
  // The details inform; learning still needs its button. A tap on the
  // dimmed area closes them as the X does.
  Bind_Button("Button_Outside", [this] { Button_Back(); });
}

void cPanel_TalentTips::OnEner() {
  IPanel::OnEner();
  if (platform::Node* view = View()) view->SetAsLastSibling();
}

void cPanel_TalentTips::ShowTalentTips(std::shared_ptr<Talent_Data> talent_Data) {
  _talent_Data = std::move(talent_Data);
  if (!_talent_Data || !_talent_Data->talent_basedata) return;
  const Talent_BaseData& row = *_talent_Data->talent_basedata;
  SetText(Text_point, std::to_string(row.point));
  if (platform::Node* icon = Iamge_TalentCell.get())
    if (auto* image = icon->GetComponent<platform::Image>()) image->SetSprite(_talent_Data->sprite_icon);
  if (platform::Node* glow = Image_Glow.get())
    sTalent_Logic::Set_Glow(glow->GetComponent<platform::Image>(), row.quality);
  Updata_TipLevel(_talent_Data, AwardList.get());
}

void cPanel_TalentTips::Updata_TipLevel(const std::shared_ptr<Talent_Data>& talent_Data, platform::Node* materialsList) {
  if (!talent_Data) return;
  const Talent_Manager* talents = sRoot_InitRoot::instance ? sRoot_InitRoot::instance->talent_manager.get() : nullptr;
  SetText(Text_TotalDic, Text(12) + std::to_string(talents ? talents->UsedTalentPoint : 0));
  const std::shared_ptr<Buff_BaseData> shown = DisplayBuff(*talent_Data);
  std::string buffName = shown ? shown->name : "";
  if (talent_Data->SkillBuff_Datalist && !talent_Data->SkillBuff_Datalist->empty()) {
    const auto& first = talent_Data->SkillBuff_Datalist->front();
    if (first && first->buff_basedata) buffName = first->buff_basedata->name;
  }
  SetText(Text_Name, buffName);
  std::string now = shown ? shown->description : "";
  if (talent_Data->nowLevel == 0) now += "(" + Text(15) + ")";
  SetText(Text_DicNow, now);
  if (sTalent_Logic::instance) sTalent_Logic::instance->Update_materiale(materialsList, talent_Data);
}

void cPanel_TalentTips::Button_Back() {
  if (ui_manager) ui_manager->HideTips(name);
}

void cPanel_TalentTips::Button_Upgrade() {
  if (!_talent_Data || !sRoot_InitRoot::instance || !sRoot_InitRoot::instance->talent_manager) return;
  const int code = sRoot_InitRoot::instance->talent_manager->Upgrade_TalentLevel(_talent_Data);
  IMsgTipView* tips = IMsgTipView::instance;
  constexpr int Default = Data_String::TipType_Default;
  constexpr int Error = Data_String::TipType_Error;
  switch (code) {
    case 1:
      if (tips) tips->Create_DefaultToast(6, Default, "");
      Updata_TipLevel(_talent_Data, AwardList.get());
      break;
    case 0:
      if (tips) tips->Create_DefaultToast(7, Error, "");
      break;
    case 2:
      if (tips) tips->Create_DefaultToast(8, Error, "");
      break;
    case 3:
      if (tips) tips->Create_DefaultToast(11, Error, std::to_string(_talent_Data->talent_basedata->needpoint));
      break;
    case 4:
      if (tips) tips->Create_DefaultToast(25, Error, "");
      break;
    case 5:
      if (tips) tips->Create_DefaultToast(1, Error, "");
      break;
    default:
      break;
  }
  RefreshMarks();
}
