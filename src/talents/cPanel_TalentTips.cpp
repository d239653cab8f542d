/*
 * Fills the talent detail panel and carries out its upgrade button. OnCreate caches the nodes and
 * binds the buttons, ShowTalentTips remembers the talent and sets what does not depend on its
 * level, and Updata_TipLevel writes everything that does. A successful upgrade therefore reruns
 * only Updata_TipLevel. The rules and prices come from Talent_Manager and Talent_Price, and the
 * cost cells are built by sTalent_Logic.
 */
#include "talents/cPanel_TalentTips.h"

#include <string>

#include "core/Data_String.h"
#include "core/IAwardTipsView.h"
#include "core/IMsgTipView.h"
#include "core/sRoot_InitRoot.h"
#include "items/Item_Manager.h"
#include "items/Item_Source.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "skills/Buff_BaseData.h"
#include "skills/Buff_Data.h"
#include "skills/Skill_Data.h"
#include "talents/Talent_Manager.h"
#include "talents/Talent_Price.h"
#include "talents/sTalent_Logic.h"
#include "ui/Currency_Tips.h"
#include "ui/Named_Text.h"
#include "ui/UI_Manager.h"
#include "ui/View_Kit.h"

namespace {
using ui::RefOf;
using ui::SetText;
using ui::Text;

const platform::Color kInk{0.1647f, 0.1020f, 0.0314f, 1.0f};   // text.ink
const platform::Color kMute{0.4863f, 0.4392f, 0.3725f, 1.0f};  // text.mute

// The marks belong to the talent list, so without a living list there is nothing to refresh.
void RefreshMarks() {
  if (sTalent_Logic::instance) sTalent_Logic::instance->Show_AddIconToList();
}

// Null when the talent has no skill or its skill has no buff rows; callers then show empty text.
std::shared_ptr<Buff_BaseData> DisplayBuff(const Talent_Data& talent) {
  if (!talent.talent_skilldata || talent.talent_skilldata->data_buffidlist.empty()) return nullptr;
  return talent.talent_skilldata->data_buffidlist.front();
}

}  // namespace

// Must run before ShowTalentTips, which writes through the node references gathered here.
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
  Text_DicNext = RefOf(view->FindByName("Text_DicNext"));
  // Hidden in the template, so found by its path.
  Text_Lock = RefOf(view->Find("Card/Text_Lock"));
  Button_UpgradeNode = RefOf(view->FindByName("Button_Upgrade"));
  Buttons();
  // The handlers capture this panel, so they may run only while it is alive.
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

// The talent is kept because Button_Upgrade later acts on it. Its sprite_icon is filled by
// sTalent_Logic::Create_SkillList, so the list has to be built before the icon can show.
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

// Rewrites every text that a level change can alter, then the button's look and the costs. It
// reads the talent afresh, so it serves both the first showing and the refresh after an upgrade.
void cPanel_TalentTips::Updata_TipLevel(const std::shared_ptr<Talent_Data>& talent_Data, platform::Node* materialsList) {
  if (!talent_Data) return;
  const Talent_Manager* talents = sRoot_InitRoot::instance ? sRoot_InitRoot::instance->talent_manager.get() : nullptr;
  SetText(Text_TotalDic, Text(12) + std::to_string(talents ? talents->UsedTalentPoint : 0));
  const std::shared_ptr<Buff_BaseData> shown = DisplayBuff(*talent_Data);
  std::string buffName = shown ? shown->name : "";
  // The name of the first active game buff wins over the display buff's. The list is null until
  // game buffs are first made, hence both checks.
  if (talent_Data->SkillBuff_Datalist && !talent_Data->SkillBuff_Datalist->empty()) {
    const auto& first = talent_Data->SkillBuff_Datalist->front();
    if (first && first->buff_basedata) buffName = first->buff_basedata->name;
  }
  SetText(Text_Name, buffName);
  std::string now = shown ? shown->description : "";
  // Below level 2 the display buff is the first level's row, so without this suffix levels 0 and 1
  // would show the same description.
  if (talent_Data->nowLevel == 0) now += "(" + Text(15) + ")";
  SetText(Text_DicNow, now);
  // The hint promises the next level: it is shown beside the current one.
  const std::string next = Talent_Price::Next_Description(*talent_Data);
  SetText(Text_DicNext, next.empty() ? "Highest level reached"
                                     : "Level " + std::to_string(talent_Data->nowLevel + 1) + ": " + next);
  const std::string lock = Talent_Price::Lock_Reason(*talent_Data);
  SetText(Text_Lock, lock);
  ui::SetActive(Text_Lock, !lock.empty());
  // A talent the rules keep shut, or one at its top, looks it: the button is dimmed.
  if (platform::Node* button = Button_UpgradeNode.get()) {
    // Only the point lock and a missing next description dim the button; being short of gold or
    // material does not. Dimming changes colours alone: a tap still reaches Button_Upgrade, where
    // Upgrade_TalentLevel gives the refusal.
    const bool open = lock.empty() && !next.empty();
    if (auto* image = button->GetComponent<platform::Image>()) image->color.a = open ? 1.0f : 0.5f;
    if (auto* label = ui::LabelAt(button, "Text")) label->color = open ? kInk : kMute;
  }
  // The costs depend on the level too, so the cells are rebuilt on each call.
  if (sTalent_Logic::instance) sTalent_Logic::instance->Update_materiale(materialsList, talent_Data);
}

// Static because the cost cells' listeners call it without holding a panel. The amounts are the
// ones captured when the cell was built, not looked up again at the tap.
void cPanel_TalentTips::Explain_Cost(int itemId, long long have, long long need) {
  if (!IAwardTipsView::instance) return;
  std::string title, body;
  if (itemId == Data_String::type_Gold) {
    title = Currency_Tips::Name(itemId);
    body = Currency_Tips::Info(itemId);
  } else {
    Item_Manager* items = sRoot_InitRoot::instance ? sRoot_InitRoot::instance->item_Manager.get() : nullptr;
    const auto row = items ? items->GetItemBaseData(itemId) : nullptr;
    title = row ? row->name : "";
    // The description gets its own line before the source sentence; with no row or an empty
    // description, the sentence stands alone.
    body = (row && !row->describe.empty() ? row->describe + "\n" : std::string()) + Item_Source::Sentence(itemId);
  }
  // Uses the same Amount format as the cost line, so the message and the cell show identical
  // figures.
  const std::string line = ui::Fill(ui::Named("Cost_Have"), {Talent_Price::Amount(have), Talent_Price::Amount(need)});
  Currency_Tips::Show_Message(title, body + "\n" + line);
}

void cPanel_TalentTips::Button_Back() {
  if (ui_manager) ui_manager->HideTips(name);
}

// Turns the result code of Upgrade_TalentLevel into a toast. The manager makes the decision, so
// nothing is checked here beyond the talent and the manager being present.
void cPanel_TalentTips::Button_Upgrade() {
  if (!_talent_Data || !sRoot_InitRoot::instance || !sRoot_InitRoot::instance->talent_manager) return;
  const int code = sRoot_InitRoot::instance->talent_manager->Upgrade_TalentLevel(_talent_Data);
  IMsgTipView* tips = IMsgTipView::instance;
  constexpr int Default = Data_String::TipType_Default;
  constexpr int Error = Data_String::TipType_Error;
  switch (code) {
    case 1:
      if (tips) tips->Create_DefaultToast(6, Default, "");
      // The level has changed, so the description, the lock, the button and the next price must
      // all be written again.
      Updata_TipLevel(_talent_Data, AwardList.get());
      break;
    case 0:
      if (tips) tips->Create_DefaultToast(7, Error, "");
      break;
    case 2:
      if (tips) tips->Create_DefaultToast(8, Error, "");
      break;
    case 3:
      // Code 3 means fewer than needpoint points are spent, so the toast is given that threshold.
      if (tips) tips->Create_DefaultToast(11, Error, std::to_string(_talent_Data->talent_basedata->needpoint));
      break;
    case 4:
    case 5: {
      // The message names the missing cost and how far off it is.
      const auto costs = Talent_Price::Next_Costs(*_talent_Data);
      // Code 4 is the material at index 0 and code 5 the gold at index 1, following the order of
      // Next_Costs. The manager checks gold first, so when both are short only the gold is named.
      const std::size_t which = code == 4 ? 0 : 1;
      std::string missing;
      // With 300 gold held and 800 needed this reads "Gold 300 / 800".
      if (which < costs.size()) missing = costs[which].name + " " + Talent_Price::Have_Need(costs[which]);
      if (tips) tips->Create_DefaultToast(code == 4 ? 25 : 1, Error, missing);
      break;
    }
    default:
      break;
  }
  // Runs after every code. A successful upgrade spends a point, gold and material, which can
  // change the marks and locks of other talents as well.
  RefreshMarks();
}
