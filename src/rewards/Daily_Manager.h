#pragma once
// The seven-day reward track: once per calendar day the reward of today's
// weekday can be claimed. Claimed weekdays stay marked for good.
#include <map>
#include <memory>
#include <vector>

#include "rewards/Daily_BaseData.h"

class Daily_Manager {
 public:
  // Rows 1..7 of "daily_type" by weekday.
  std::map<int, std::shared_ptr<Daily_BaseData>> data_dailyList;
  // Stamp of the midnight of the day of the last claim; 0 before the first.
  int NowAwardDay = 0;
  // Index weekday - 1: 1 = claimed at least once. The save record's array.
  std::shared_ptr<std::vector<int>> DailyReceiedDay;

  Daily_Manager();

  // 0 today may be claimed, 1 already claimed today, 2 the last claim is dated after today.
  int IsCanReceiv_DailyAward();
  // 1 claimed (reward granted, saved), 0 not allowed now.
  int Receive_Award();
  // Row `_id` from the cache, loading it into `_daily_basedata` (or a new record) on first use.
  std::shared_ptr<Daily_BaseData> Get_DailyBaseData(int _id, std::shared_ptr<Daily_BaseData> _daily_basedata = nullptr);
  // How many weekdays have been claimed, 0..7.
  int Get_TotalDailyReceived();

  void Load_DailySaveData();
  void Save_DailySaveData();
  void Init_DailyData();
};
