#include "rewards/Idle_Manager.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/Battle_Manager.h"
#include "battle/Dungeon_BaseData.h"
#include "battle/Dungeon_Manager.h"
#include "core/Data_String.h"
#include "core/sRoot_InitRoot.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "core/IAwardView.h"
#include "rewards/TimeController.h"
#include "save/Game_Statistics.h"
#include "save/Money.h"
#include "save/sRoot_SaveManager.h"
#include "talents/Talent_GameBuff.h"
#include "talents/Talent_Manager.h"
#include "ui/Tool.h"

namespace {

int NowStamp() { return TimeController::GetTimeStamp(platform::Clock::Current().LocalNow()); }

// Gold per minute of a dungeon layer; 0 while the dungeons are not loaded.
int GoldPerMinute(int dungeonId) {
  const std::shared_ptr<Dungeon_Manager>& dungeons = Battle_Manager::dungeon_manager;
  if (!dungeons) return 0;
  const std::shared_ptr<Dungeon_BaseData> row = dungeons->Get_DungeonBaseData(dungeonId);
  return row ? row->num1 : 0;
}

// Without the talent buffs the base value comes back with its fraction cut off, so awards are
// still paid.
int GameBuffValue(const char* type, float value) {
  if (sRoot_InitRoot::instance && sRoot_InitRoot::instance->talent_manager &&
      sRoot_InitRoot::instance->talent_manager->talent_gamebuff)
    return sRoot_InitRoot::instance->talent_manager->talent_gamebuff->Get_GameBuffValue(type, value);
  return static_cast<int>(value);
}

// The offline sum before talents: the layer's gold a minute times the minutes,
// in 32 bits as the award has always counted it.
int BaseGold(int dungeonId, int minutes) {
  return static_cast<int>(static_cast<std::uint32_t>(GoldPerMinute(dungeonId)) * static_cast<std::uint32_t>(minutes));
}

}  // namespace

int Idle_Manager::Offline_Gold(int minutes) const {
  if (!sRoot_SaveManager::instance || !sRoot_SaveManager::instance->cDataSave) return 0;
  minutes = std::clamp(minutes, 0, MaxOfflineMinutes);
  return GameBuffValue("AddGold", static_cast<float>(BaseGold(sRoot_SaveManager::instance->cDataSave->MaxDungeon, minutes)));
}

int Idle_Manager::Idle_GoldPerSecond() const {
  const std::shared_ptr<Dungeon_Manager>& dungeons = Battle_Manager::dungeon_manager;
  return dungeons ? GoldPerMinute(dungeons->nowdungeon) / 60 : 0;
}

void Idle_Manager::Login() {
  Set_LoginTime();
  Calculation_OfflineTime();
  Calculation_OfflineAward();
  // Set last: only from here on does Page_Shown run a login of its own.
  if (sRoot_SaveManager::instance) sRoot_SaveManager::instance->Set_InPlay(true);
}

void Idle_Manager::Page_Hidden() {
  hidden_ = true;
  if (sRoot_SaveManager::instance) sRoot_SaveManager::instance->Save_Now();
}

void Idle_Manager::Page_Shown() {
  // One hide leads to at most one login; a show with no hide before it pays nothing.
  if (!hidden_) return;
  hidden_ = false;
  // Before the login the login itself pays the time away.
  if (sRoot_SaveManager::instance && sRoot_SaveManager::instance->InPlay()) Login();
}

void Idle_Manager::Set_LoginTime() {
  if (!sRoot_SaveManager::instance) return;
  Save_Data& record = *sRoot_SaveManager::instance->cDataSave;
  const int now = NowStamp();
  // A save that has never been logged out counts as away for no time.
  if (record.LogoutTime == 0) record.LogoutTime = now;
  // Time away counts only from the latest moment any run saved: a login
  // stamped after the last logout (a run ended before it wrote again) is it.
  record.LogoutTime = std::max(record.LogoutTime, record.LoginTime);
  // A clock behind that moment gives a negative time away: nothing is paid.
  record.LoginTime = now;
}

void Idle_Manager::Calculation_OfflineTime() {
  OfflineTime = TimeController::Get_OfflineTime();
  const std::array<int, 3> hms = TimeController::TimeStamp_To_HMS(OfflineTime);
  platform::Log::Info("上次下线时间：" + TimeController::Get_LoninTimeByData() + "，离线时间:" + std::to_string(hms[0]) +
                      "小时" + std::to_string(hms[1]) + "分钟" + std::to_string(hms[2]) + "秒");
}

void Idle_Manager::Calculation_OfflineAward() {
  // Also a clock set back: a negative time away pays nothing.
  if (OfflineTime < 60) return;
  if (!sRoot_SaveManager::instance) return;
  Save_Data& record = *sRoot_SaveManager::instance->cDataSave;

  const int minutes = std::min(OfflineTime / 60, MaxOfflineMinutes);
  Game_Statistics::Add(Stat::OfflineSecondsPaid, static_cast<std::int64_t>(minutes) * 60);
  OfflineTime = 0;
  const int base = BaseGold(record.MaxDungeon, minutes);
  const int gold = GameBuffValue("AddGold", static_cast<float>(base));
  LastAwayMinutes = minutes;
  LastAwayGold = gold;
  const std::shared_ptr<Money>& money = sRoot_InitRoot::money;
  if (money) money->Add_Gold(gold, false);

  std::vector<std::pair<int, int>> itemlist;
  if (TimeController::DifferTimeSpan_IsDayOK(record.GemReceivedTime)) {
    const int gems = GameBuffValue("AddGem", 0.0f);
    itemlist.emplace_back(Data_String::type_Gem, gems);
    if (money) money->Add_Gem(gems, false);
    record.GemReceivedTime = NowStamp();
  }
  itemlist.emplace_back(Data_String::type_Gold, gold);

  platform::Log::Info("离线时间" + std::to_string(minutes) + "分钟，结算金币" + std::to_string(base) + ",额外获得" +
                      std::to_string(static_cast<std::int64_t>(gold) - base) + "！");
  if (IAwardView::instance)
    IAwardView::instance->AwardTips(itemlist, "OfflineTime " + Tool::ChangeColor(1, std::to_string(minutes) + "/480") +
                                                  " Minutes,GetReward: ");
  record.IsReceived = 1;
  // The paid absence ends here: a run that ends without the quit handler
  // (killed in the background, a closed tab) must not be paid again from the
  // old logout stamp at the next login.
  record.LogoutTime = record.LoginTime;
}

void Idle_Manager::Add_IdleAward() {
  const std::shared_ptr<Dungeon_Manager>& dungeons = Battle_Manager::dungeon_manager;
  if (!dungeons || !sRoot_InitRoot::money) return;
  sRoot_InitRoot::money->Add_Gold(Idle_GoldPerSecond(), true);
}
