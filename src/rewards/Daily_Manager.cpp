/*
 * Grants one weekday reward per calendar day and keeps the claims in the save. The constructor
 * loads the last claim stamp and the weekday marks, then fills what is missing and caches the
 * seven reward rows. A claim compares today's midnight with the stored one, adds the item, marks
 * the weekday and requests a save. The mark array is shared with the save record, so a mark set
 * here is set there too.
 */
#include "rewards/Daily_Manager.h"

#include "core/Data_GetValue.h"
#include "core/Data_String.h"
#include "core/sRoot_InitRoot.h"
#include "items/Item_Manager.h"
#include "rewards/TimeController.h"
#include "save/sRoot_SaveManager.h"

Daily_Manager::Daily_Manager() {
  // Loading comes first, because Init_DailyData makes a zeroed array only when the save gave none.
  Load_DailySaveData();
  Init_DailyData();
}

int Daily_Manager::IsCanReceiv_DailyAward() {
  const int midnight = TimeController::NowTimeZero_TimeStamp();
  // Both stamps are midnights, so after a claim at 23:50 the next one opens at 00:00, not 24 hours
  // later.
  if (NowAwardDay < midnight) return 0;
  if (NowAwardDay == midnight) return 1;
  return 2;
}

int Daily_Manager::Receive_Award() {
  if (IsCanReceiv_DailyAward() != 0) return 0;
  const int week = TimeController::NowTime_Week(0);
  const std::shared_ptr<Daily_BaseData> row = Get_DailyBaseData(week);
  // Moving the stamp to today closes the claim: the next check returns 1.
  NowAwardDay = TimeController::NowTimeZero_TimeStamp();
  if (sRoot_InitRoot::instance && sRoot_InitRoot::instance->item_Manager)
    sRoot_InitRoot::instance->item_Manager->AddItem(row->itemid, row->num, nullptr);
  (*DailyReceiedDay)[static_cast<std::size_t>(week - 1)] = 1;
  Save_DailySaveData();
  return 1;
}

std::shared_ptr<Daily_BaseData> Daily_Manager::Get_DailyBaseData(int _id,
                                                                 std::shared_ptr<Daily_BaseData> _daily_basedata) {
  if (!_daily_basedata) _daily_basedata = std::make_shared<Daily_BaseData>();
  return Data_GetValue::GetTableData_To_Class(_id, Data_String::daily_type, data_dailyList, _daily_basedata)[_id];
}

int Daily_Manager::Get_TotalDailyReceived() {
  int total = 0;
  // Marks are 0 or 1, so the sum counts weekdays, not claims: two claimed Mondays add 1.
  for (int claimed : *DailyReceiedDay) total += claimed;
  return total;
}

void Daily_Manager::Load_DailySaveData() {
  if (!sRoot_SaveManager::instance) return;
  const Save_Data& record = *sRoot_SaveManager::instance->cDataSave;
  NowAwardDay = record.DailyTimeStamp;
  DailyReceiedDay = record.Array_DailyReceiedDay;
}

void Daily_Manager::Init_DailyData() {
  if (!DailyReceiedDay) {
    DailyReceiedDay = std::make_shared<std::vector<int>>(Data_String::dailyMaxDay, 0);
    if (sRoot_SaveManager::instance) sRoot_SaveManager::instance->cDataSave->Array_DailyReceiedDay = DailyReceiedDay;
  }
  // A saved array shorter than the week would be indexed past its end by a claim.
  if (DailyReceiedDay->size() < static_cast<std::size_t>(Data_String::dailyMaxDay))
    DailyReceiedDay->resize(Data_String::dailyMaxDay, 0);
  for (int id = 1; id <= Data_String::dailyMaxDay; ++id) Get_DailyBaseData(id);
}

void Daily_Manager::Save_DailySaveData() {
  if (!sRoot_SaveManager::instance) return;
  Save_Data& record = *sRoot_SaveManager::instance->cDataSave;
  record.DailyTimeStamp = NowAwardDay;
  record.Array_DailyReceiedDay = DailyReceiedDay;
  sRoot_SaveManager::instance->Save_SaveData();
}
