/*
 * Changes and reads the gold and gem balances in the save service's current record. A change edits
 * the record, then counts the amount in the statistics, then goes through Save_Money, which raises
 * the event and requests a save. Without a save service the changes do nothing, the conditions
 * fail and the getters return 0.
 */
#include "save/Money.h"

#include <limits>
#include <string>

#include "core/Data_String.h"
#include "core/IGameDataChange.h"
#include "core/IMsgTipView.h"
#include "save/Game_Statistics.h"
#include "save/sRoot_SaveManager.h"

namespace {

// Looked up on each call, since the service can swap in another record when it loads.
Save_Data* Record() {
  sRoot_SaveManager* save = sRoot_SaveManager::instance;
  return save ? save->cDataSave.get() : nullptr;
}

void Toast(int textId, int amount) {
  if (IMsgTipView::instance) IMsgTipView::instance->Create_DefaultToast(textId, 0, std::to_string(amount));
}

// 32-bit wrap, as the gem balance has no bound check.
int WrapAdd(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b)); }
int WrapSub(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b)); }

}  // namespace

void Money::Add_Gold(int _Gold, bool isTip) {
  Save_Data* record = Record();
  if (!record) return;
  // Gold_L + _Gold >= 2^63 - 1, asked without computing the sum.
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // A balance of kMax - 10 refuses 10 but takes 9; a refusal also skips the statistics, toast and
  // save. The sign test comes first because kMax minus a negative amount would overflow.
  if (_Gold >= 0 && record->Gold_L >= kMax - _Gold) return;
  record->Gold_L += _Gold;
  Game_Statistics::Add(Stat::GoldEarned, _Gold);
  if (!isTip) Toast(14, _Gold);
  Save_Money(Data_String::type_Gold);
}

void Money::Add_Gem(int _Gem, bool isTip) {
  Save_Data* record = Record();
  if (!record) return;
  record->GemNum = WrapAdd(record->GemNum, _Gem);
  Game_Statistics::Add(Stat::GemsEarned, _Gem);
  if (!isTip) Toast(16, _Gem);
  Save_Money(Data_String::type_Gem);
}

void Money::Subtract_Gold(int _Gold) {
  Save_Data* record = Record();
  if (!record) return;
  // Gold_L may go below zero here; Read_Record accepts negative balances on load.
  record->Gold_L -= _Gold;
  Game_Statistics::Add(Stat::GoldSpent, _Gold);
  Save_Money(Data_String::type_Gold);
}

void Money::Subtract_Gem(int _Gem) {
  Save_Data* record = Record();
  if (!record) return;
  record->GemNum = WrapSub(record->GemNum, _Gem);
  Game_Statistics::Add(Stat::GemsSpent, _Gem);
  Save_Money(Data_String::type_Gem);
}

bool Money::Condition_Gold(int _Gold) {
  const Save_Data* record = Record();
  // A price equal to the balance passes: 100 - 100 is 0.
  return record && record->Gold_L - static_cast<std::int64_t>(_Gold) >= 0;
}

bool Money::Condition_Gem(int _Gem) {
  const Save_Data* record = Record();
  return record && WrapSub(record->GemNum, _Gem) >= 0;
}

std::int64_t Money::GetGold() {
  const Save_Data* record = Record();
  return record ? record->Gold_L : 0;
}

int Money::GetGem() {
  const Save_Data* record = Record();
  return record ? record->GemNum : 0;
}

void Money::Save_Money(int _typeMoney) {
  IGameDataChange* event = IGameDataChange::instance;
  if (!event || !event->HasGameDataChangeSubscribers()) return;
  event->RaiseGameDataChange(_typeMoney);
  if (sRoot_SaveManager::instance) sRoot_SaveManager::instance->Save_SaveData(sRoot_SaveManager::instance->cDataSave);
}
