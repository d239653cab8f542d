/*
 * Writes the castle board's texts, marks and away bar from what the managers, the save record and
 * the statistics report. Awake publishes the instance, OnEnable draws the board at once, and
 * Update calls Refresh again when a second is over or the last claimed gift day has changed.
 * Refresh hands on to four parts; each looks up its own manager or card and returns quietly when
 * that is missing, so one absent source does not stop the others.
 */
#include "rewards/sCastle_Logic.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/Battle_Manager.h"
#include "battle/Dungeon_BaseData.h"
#include "battle/Dungeon_Manager.h"
#include "core/sRoot_InitRoot.h"
#include "items/Item_BaseData.h"
#include "items/Item_Manager.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "rewards/Daily_BaseData.h"
#include "rewards/Daily_Manager.h"
#include "rewards/Idle_Manager.h"
#include "rewards/Shop_Manager.h"
#include "rewards/TimeController.h"
#include "save/Game_Statistics.h"
#include "save/sRoot_SaveManager.h"
#include "ui/Named_Text.h"
#include "ui/Tool.h"
#include "ui/View_Kit.h"

sCastle_Logic* sCastle_Logic::instance = nullptr;

namespace {

// Zero and negative values both show as a plain "0"; only positive ones go through the grouping.
std::string Count(std::int64_t value) { return value > 0 ? Tool::Format_Group(value) : "0"; }

// Time left until the next local midnight, as the shop writes it ("5H 23M").
std::string UntilMidnight() { return TimeController::DifferTimeSpan_IsDay(TimeController::NowTimeZero_TimeStamp()); }

}  // namespace

// The test matters when a second board has woken in the meantime: destroying the older one must
// not clear the newer one's pointer. OnDestroy keeps the same rule.
sCastle_Logic::~sCastle_Logic() {
  if (instance == this) instance = nullptr;
}

void sCastle_Logic::Awake() { instance = this; }

void sCastle_Logic::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void sCastle_Logic::OnEnable() { Refresh(); }

void sCastle_Logic::Update() {
  // A claim shows at once; the clocks and rates once a second.
  const Daily_Manager* daily = sRoot_InitRoot::instance ? sRoot_InitRoot::instance->daily_manager.get() : nullptr;
  // -1 stands for a missing root or manager and equals the starting value of seenAwardDay_, so
  // their absence does not count as a claim.
  const int awardDay = daily ? daily->NowAwardDay : -1;
  if (platform::Engine::Time() < nextRefresh_ && awardDay == seenAwardDay_) return;
  // Without this the day would go on differing and the whole board would be rewritten every frame
  // after a claim.
  seenAwardDay_ = awardDay;
  Refresh();
}

void sCastle_Logic::Refresh() {
  // Set ahead of the root check, so a missing root is tried again a second later and not every
  // frame. At time 12.3 the next turn is due from 13.3.
  nextRefresh_ = platform::Engine::Time() + 1.0;
  if (!sRoot_InitRoot::instance) return;
  Refresh_Shop();
  Refresh_Daily();
  Refresh_Idle();
  Refresh_Records();
}

void sCastle_Logic::Refresh_Shop() {
  const Shop_Manager* shop = sRoot_InitRoot::instance->shop_manager.get();
  if (!shop) return;
  // The daily draw happens at start-up: a stock of an earlier day is redrawn at the next start.
  const bool stale = shop->ShopRefreshTime < TimeController::NowTimeZero_TimeStamp();
  // The time left is measured from today's midnight plus one day: at 18:37 it reads "5H 23M". A
  // stale stock gets no time, since midnight alone does not redraw it.
  ui::SetText(node(), "Button_OPenShop/Text_Desc",
              stale ? ui::Named("Castle_ShopNextStart") : ui::Fill(ui::Named("Castle_ShopNew"), {UntilMidnight()}));
}

void sCastle_Logic::Refresh_Daily() {
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  Daily_Manager* daily = root->daily_manager.get();
  if (!daily) return;
  // 0 is the answer for a gift that can be claimed; any other code counts as not ready.
  const bool ready = daily->IsCanReceiv_DailyAward() == 0;
  ui::SetActive(node(), "Button_OPenDaily/Image_Nofify", ready);
  ui::SetText(node(), "Button_OPenDaily/Hint/Text", ui::Named(ready ? "Castle_Claim" : "Castle_Open"));
  std::string desc = ui::Fill(ui::Named("Castle_DailyNext"), {UntilMidnight()});
  if (ready) {
    // The argument 0 asks for the present weekday, which is the key of the reward row: on a
    // Wednesday, row 3.
    const auto row = daily->data_dailyList.find(TimeController::NowTime_Week(0));
    // Stays empty when the row, the item manager or the item is not found; the ready text is then
    // shown with an empty gift.
    std::string gift;
    if (row != daily->data_dailyList.end() && row->second && root->item_Manager) {
      const auto item = root->item_Manager->GetItemBaseData(row->second->itemid);
      if (item) gift = item->name + " x" + Count(row->second->num);
    }
    desc = ui::Fill(ui::Named("Castle_DailyReady"), {gift});
  }
  ui::SetText(node(), "Button_OPenDaily/Text_Desc", desc);
}

void sCastle_Logic::Refresh_Idle() {
  const Idle_Manager* idle = sRoot_InitRoot::instance->idle_Manager.get();
  if (!idle) return;
  platform::Node* card = node()->Find("IdleCard");
  if (!card) return;
  // The rate is shown per minute. It is widened to 64 bits before the multiplication: 40,000,000 a
  // second makes 2,400,000,000 a minute, past the int range.
  ui::SetText(card, "Text_Rate",
              ui::Fill(ui::Named("Castle_IdleRate"), {Count(static_cast<std::int64_t>(idle->Idle_GoldPerSecond()) * 60)}));
  ui::SetText(card, "Text", ui::Named("Castle_IdleHere"));
  ui::SetText(card, "Text2",
              ui::Fill(ui::Named("Castle_AwayRate"), {Tool::NumToKMBT(idle->Offline_Gold(1), 1),
                                                      Tool::NumToKMBT(idle->Offline_Gold(Idle_Manager::MaxOfflineMinutes), 1)}));
  // A negative LastAwayMinutes means no time away was paid; it is held at 0 here so the bar is
  // empty and not of negative width.
  const int minutes = std::clamp(idle->LastAwayMinutes, 0, Idle_Manager::MaxOfflineMinutes);
  // The fill is moved left by half of what it lacks, so a fill centred on its position keeps its
  // left edge at -450. At half the cap the width is 450 and x is -225; at the full cap they are
  // 900 and 0.
  if (platform::Node* fill = card->Find("Bar/Fill")) {
    const float width = BarWidth * static_cast<float>(minutes) / Idle_Manager::MaxOfflineMinutes;
    fill->SetSize({width, fill->Size().y});
    fill->SetLocalPosition({(width - BarWidth) / 2.0f, 0.0f, 0.0f});
  }
  // Tests the unclamped value, because the clamped one can no longer tell "never paid" from "paid
  // for 0 minutes".
  ui::SetText(card, "Text_Away",
              idle->LastAwayMinutes < 0
                  ? ui::Named("Castle_AwayNone")
                  : ui::Fill(ui::Named("Castle_AwayPaid"),
                             {ui::Duration(static_cast<long long>(minutes) * 60), Tool::NumToKMBT(idle->LastAwayGold, 1)}));
}

void sCastle_Logic::Refresh_Records() {
  platform::Node* card = node()->Find("RecordCard");
  if (!card) return;
  // Named as the battle header names a layer: the dungeon's name and scene number.
  const auto& dungeons = Battle_Manager::dungeon_manager;
  if (dungeons && sRoot_SaveManager::instance && sRoot_SaveManager::instance->cDataSave) {
    // When the record's deepest layer has no row, the label keeps the text it had.
    if (const auto row = dungeons->Get_DungeonBaseData(sRoot_SaveManager::instance->cDataSave->MaxDungeon))
      ui::SetText(card, "Text_Deepest", row->name + ":" + row->Scense);
  }
  const struct {
    const char* node;
    Stat stat;
    const char* label;
  } stats[] = {{"Stat0", Stat::BossesKilled, "Castle_Stat_Bosses"},
               {"Stat1", Stat::MonstersKilled, "Castle_Stat_Monsters"},
               {"Stat2", Stat::GearFound, "Castle_Stat_Gear"},
               {"Stat3", Stat::TimePlayed, "Castle_Stat_Time"}};
  for (const auto& s : stats) {
    // For the play time this includes the running session, so the figure moves on with each
    // refresh.
    const std::int64_t value = Game_Statistics::Get(s.stat);
    ui::SetText(card, std::string(s.node) + "/Text_Value",
                s.stat == Stat::TimePlayed ? ui::Duration(value) : Count(value));
    ui::SetText(card, std::string(s.node) + "/Text_Label", ui::Named(s.label));
  }
}
