/*
 * Draws the daily track and keeps it in step with claims. Init_DailyAwardList stores a reference
 * to each cell, fills it from Daily_Manager's row for that day and sets the highlight and the
 * claimed marks. Received_DailyAward later uses the stored cells and the stored weekday to mark
 * today without a rebuild. The count label is rewritten after both.
 */
#include "rewards/sDaily_Logic.h"

#include <string>

#include "core/Data_String.h"
#include "core/UI_StringData.h"
#include "core/sRoot_InitRoot.h"
#include "items/Item_BaseData.h"
#include "items/Item_Data.h"
#include "items/Item_Manager.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "rewards/Daily_Manager.h"
#include "rewards/Reward_Style.h"
#include "rewards/TimeController.h"
#include "ui/Tool.h"
#include "ui/UI_Manager.h"
#include "ui/View_Kit.h"

sDaily_Logic* sDaily_Logic::instance = nullptr;

namespace {
using ui::SetText;

Daily_Manager* Daily() {
  return sRoot_InitRoot::instance ? sRoot_InitRoot::instance->daily_manager.get() : nullptr;
}

}  // namespace

sDaily_Logic::~sDaily_Logic() {
  // Cleared only when it still points here, so destroying an old view does not unregister a newer
  // one.
  if (instance == this) instance = nullptr;
}

void sDaily_Logic::Awake() { instance = this; }

void sDaily_Logic::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void sDaily_Logic::Init_DailyAwardList(const std::vector<platform::Node*>* _tran_dailylist) {
  Daily_Manager* daily = Daily();
  // Set even when no list is given, because Received_DailyAward finds today's cell from it.
  week = TimeController::NowTime_Week(0);
  if (!_tran_dailylist) {
    platform::Log::Info("Init_DailyAwardList_tran_dailylist:null");
  } else {
    tran_dailylist.clear();
    Item_Manager* items = sRoot_InitRoot::instance ? sRoot_InitRoot::instance->item_Manager.get() : nullptr;
    // Stops at the shorter of the cell list and the weekday names, so Week[k] below stays in
    // range.
    for (std::size_t k = 0; k < _tran_dailylist->size() && k < Data_String::Week.size(); ++k) {
      platform::Node* cell = (*_tran_dailylist)[k];
      // A missing cell still takes a place in the list. Index k must stay weekday k + 1, or
      // Received_DailyAward would mark the wrong day.
      tran_dailylist.push_back(cell ? cell->Ref() : platform::NodeRef());
      if (!cell || !daily) continue;
      // Rows are numbered from 1 and cells from 0: k = 0 asks for row 1, Monday.
      const std::shared_ptr<Daily_BaseData> row = daily->Get_DailyBaseData(static_cast<int>(k) + 1);
      if (!row) continue;
      cell->SetName(std::to_string(row->day));
      SetText(cell->Find("Text_Day"), Data_String::Week[k]);
      SetText(cell->Find("Text_Num"), "X " + Tool::Format_Group(row->num));
      platform::Node* received = cell->Find("Image_Received");
      if (received) received->SetActive(false);
      if (items)
        if (const auto record = items->Create_Item_Data(row->itemid, row->num); record && record->item_basedata)
          if (platform::Node* icon = cell->Find("Image_Item"))
            if (auto* image = icon->GetComponent<platform::Image>())
              image->SetSprite(std::string(UI_StringData::Res_ItemPath) + std::to_string(record->item_basedata->icon));
      if (platform::Node* select = cell->Find("Image_Select"))
        select->SetActive(static_cast<int>(k) == week - 1);
      // The mark was hidden above and comes back only for a day whose entry is 1. The size check
      // covers a record with fewer days than cells.
      if (received && daily->DailyReceiedDay && k < daily->DailyReceiedDay->size() && (*daily->DailyReceiedDay)[k] == 1)
        received->SetActive(true);
    }
  }
  // Above 0 means that today cannot be claimed. This runs after the loop because it needs the
  // stored cells, and because the loop would hide the mark again.
  if (daily && daily->IsCanReceiv_DailyAward() > 0) Received_DailyAward();
  Get_TotalDailyReceived();
}

void sDaily_Logic::Received_DailyAward() {
  // With week still 0 this wraps to a huge index; the week >= 1 test below keeps it from being
  // used.
  const std::size_t today = static_cast<std::size_t>(week - 1);
  if (week >= 1 && today < tran_dailylist.size())
    if (platform::Node* cell = tran_dailylist[today].get())
      if (platform::Node* received = cell->Find("Image_Received")) received->SetActive(true);
  reward_style::Show_Disabled(Button_Received.get());
  Get_TotalDailyReceived();
}

void sDaily_Logic::Get_TotalDailyReceived() {
  Daily_Manager* daily = Daily();
  const std::string title = ui::Text(4);
  SetText(tMP_Text.get(), title + "(" + std::to_string(daily ? daily->Get_TotalDailyReceived() : 0) + "/" +
                              std::to_string(Data_String::dailyMaxDay) + ")");
}

void sDaily_Logic::ShowAwardTips(int _id) {
  Daily_Manager* daily = Daily();
  if (!daily || !sRoot_InitRoot::instance || !sRoot_InitRoot::instance->item_Manager ||
      !sRoot_InitRoot::instance->ui_manager)
    return;
  // Only the seven rows of the track; another id is not a cell of it.
  if (_id < 1 || _id > Data_String::dailyMaxDay) return;
  // The id is the day number, the same one the cells carry as their name.
  const std::shared_ptr<Daily_BaseData> row = daily->Get_DailyBaseData(_id);
  if (!row) return;
  sRoot_InitRoot::instance->ui_manager->Show_ItemTips(
      UI_StringData::Panel_ItemTips, sRoot_InitRoot::instance->item_Manager->Create_Item_Data(row->itemid, row->num),
      UI_StringData::type_NormalItemCellTips, nullptr);
}
