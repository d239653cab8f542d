/*
 * Loads the talent rows, pairs each with its saved level and its game skill, and keeps levels,
 * point counters and game buffs in step. The constructor does the loading once, in a fixed order.
 * After that, upgrades and resets change the Talent_Data objects, the level map and the counters
 * together, pass the result to Talent_GameBuff and end in Save_Talent_BaseData. A level is held
 * twice, in nowLevel and in point_talentList, so code that changes one must change the other.
 */
#include "talents/Talent_Manager.h"

#include <cstdint>

#include "core/Data_GetValue.h"
#include "core/Data_String.h"
#include "core/IGameDataChange.h"
#include "core/sRoot_ConfigManger.h"
#include "core/sRoot_InitRoot.h"
#include "items/Item_Manager.h"
#include "platform/Log.h"
#include "save/Money.h"
#include "save/sRoot_SaveManager.h"
#include "skills/Buff_BaseData.h"
#include "skills/Buff_Manager.h"
#include "skills/Skill_Data.h"
#include "skills/Skill_Manager.h"

namespace {

std::shared_ptr<Buff_BaseData> BuffRow(int buffid) {
  if (!sRoot_InitRoot::instance || !sRoot_InitRoot::instance->buff_manager) return nullptr;
  return sRoot_InitRoot::instance->buff_manager->Get_BuffBaseData(buffid);
}

// The id of the buff in slot 1 of the talent's game skill; 0 when the skill has none.
int FirstSlotBuff(const Talent_Data& talent) {
  if (!talent.talent_skilldata || talent.talent_skilldata->buffidlist.empty()) return 0;
  return talent.talent_skilldata->buffidlist.front();
}

// Swaps only the shown row in data_buffidlist and leaves buffidlist alone, so FirstSlotBuff still
// gives the starting id after several upgrades. The stored row is null when there is no buff
// manager.
void SetDisplayBuff(const Talent_Data& talent, int buffid) {
  if (!talent.talent_skilldata || talent.talent_skilldata->data_buffidlist.empty()) return;
  talent.talent_skilldata->data_buffidlist.front() = BuffRow(buffid);
}

}  // namespace

// The order matters: Get_Talent_BaseData reads the levels that Get_TalentSaveData fetched,
// Init_Talent needs the finished talent list to fill the level map, and Add_TalentBuff needs both
// the levels and the talent_gamebuff made first.
Talent_Manager::Talent_Manager() {
  talent_gamebuff = std::make_shared<Talent_GameBuff>();
  Get_TalentSaveData();
  Get_Talent_BaseData();
  Init_Talent();
  Add_TalentBuff();
}

void Talent_Manager::Get_TalentSaveData() {
  if (!sRoot_SaveManager::instance) return;
  const Save_Data& record = *sRoot_SaveManager::instance->cDataSave;
  UsedTalentPoint = record.UsedTalentPoint;
  ResidueTalentPoint = record.ResidueTalentPoint;
  // Shares the record's map instead of copying it, so a later level change is in the record at
  // once. It may be null here; Init_Talent then makes the map.
  point_talentList = record.Dic_PlayerTalentList;
}

void Talent_Manager::Get_Talent_BaseData() {
  if (!sRoot_ConfigManger::instance) return;
  const int rows = sRoot_ConfigManger::instance->Get_CsvMaxRow(Data_String::talent_type);
  // Ids must run without gaps from 4001: a row count of 10 reads 4001 to 4009.
  for (int id = 4001; id <= 4000 + rows - 1; ++id) {
    const std::shared_ptr<Talent_BaseData> row = Data_GetValue::GetTableData_To_Class(
        id, Data_String::talent_type, data_talentList, std::make_shared<Talent_BaseData>())[id];
    auto talent = std::make_shared<Talent_Data>();
    if (point_talentList) {
      // Talents added after the save was written start at level 0.
      const auto saved = point_talentList->find(id);
      talent->nowLevel = saved != point_talentList->end() ? saved->second : 0;
    }
    talent->id = row->id;
    talent->talent_basedata = row;
    if (sRoot_InitRoot::instance && sRoot_InitRoot::instance->skill_manager)
      talent->talent_skilldata = sRoot_InitRoot::instance->skill_manager->Get_SkillBaseData(row->talentid);
    if (!talent->talent_skilldata || talent->talent_skilldata->data_buffidlist.empty())
      platform::Log::Error("Get_Talent_BaseData>>" + std::to_string(id) + ": the talent's game skill " +
                           std::to_string(row->talentid) + " has no buff");
    Get_NowLevelBuffData(talent, 1);
    player_talentList[row->id] = talent;
  }
}

void Talent_Manager::Init_Talent() {
  if (!point_talentList) {
    point_talentList = std::make_shared<std::map<int, int>>();
    for (const auto& [id, talent] : player_talentList) (*point_talentList)[id] = 0;
  } else {
    // try_emplace leaves saved levels as they are and adds only the missing ids, at 0.
    for (const auto& [id, talent] : player_talentList) point_talentList->try_emplace(id, 0);
  }
  if (sRoot_SaveManager::instance) sRoot_SaveManager::instance->cDataSave->Dic_PlayerTalentList = point_talentList;
}

void Talent_Manager::Add_TalentBuff() {
  for (const auto& [id, talent] : player_talentList)
    if (talent->nowLevel > 0) talent_gamebuff->Create_GameBuff(talent);
}

void Talent_Manager::Get_NowLevelBuffData(const std::shared_ptr<Talent_Data>& _talent_Data, int isInit) {
  if (!_talent_Data) return;
  const std::shared_ptr<Skill_Data>& skill = _talent_Data->talent_skilldata;
  if (isInit == 1) {
    const int first = FirstSlotBuff(*_talent_Data);
    // With a first buff of 500, level 3 shows row 502, while levels 0 and 1 both show 500.
    if (first > 0) SetDisplayBuff(*_talent_Data, _talent_Data->nowLevel >= 2 ? first + _talent_Data->nowLevel - 1 : first);
    return;
  }
  // Steps on from the row shown now, so this must run exactly once per level gained, after
  // nowLevel was raised. Going from level 1 to 2 moves the id from 500 to 501; going from 0 to 1
  // keeps 500, which is already shown.
  if (_talent_Data->nowLevel >= 2 && skill && !skill->data_buffidlist.empty() && skill->data_buffidlist.front())
    SetDisplayBuff(*_talent_Data, skill->data_buffidlist.front()->id + 1);
  talent_gamebuff->Update_TelantBySkillId(_talent_Data);
}

int Talent_Manager::Upgrade_TalentLevel(const std::shared_ptr<Talent_Data>& _talent_Data) {
  if (!_talent_Data || !_talent_Data->talent_basedata) return 0;
  const Talent_BaseData& row = *_talent_Data->talent_basedata;
  if (UsedTalentPoint < row.needpoint) return 3;
  if (_talent_Data->nowLevel >= row.maxlevel) return 0;
  if (ResidueTalentPoint < 1) return 2;

  // The price grows with the level being bought: with money 500, going from level 2 to 3 takes
  // 1500 gold and 3 units of the material.
  const int next = _talent_Data->nowLevel + 1;
  // A 32-bit product, wrapped as the price has always been computed.
  const int cost = static_cast<int>(static_cast<std::uint32_t>(row.money) * static_cast<std::uint32_t>(next));
  const std::shared_ptr<Money>& money = sRoot_InitRoot::money;
  if (!money || !money->Condition_Gold(cost)) return 5;
  const std::shared_ptr<Item_Manager> items = sRoot_InitRoot::instance ? sRoot_InitRoot::instance->item_Manager : nullptr;
  if (!items || !items->IsCondition_Item(row.unlockitem, next)) return 4;

  // Nothing is taken before this point, so a refusal above leaves gold, items, points and level as
  // they were.
  const auto stack = items->Condition_Item(row.unlockitem, next);
  money->Subtract_Gold(cost);
  items->DeleteItem(stack, next);

  _talent_Data->nowLevel += 1;
  // The same amount moves from one counter to the other, which lets Reset_TalentPoint give
  // everything back by adding UsedTalentPoint.
  ResidueTalentPoint -= row.point;
  UsedTalentPoint += row.point;
  (*point_talentList)[_talent_Data->id] = _talent_Data->nowLevel;
  Get_NowLevelBuffData(_talent_Data, 3);
  Save_Talent_BaseData();
  return 1;
}

int Talent_Manager::Reset_TalentPoint() {
  const std::shared_ptr<Money>& money = sRoot_InitRoot::money;
  // The gems are checked first, so a player with too few gets 0 even when there is nothing to
  // reset.
  if (!money || !money->Condition_Gem(Data_String::ResetTalentPointGem)) return 0;
  if (UsedTalentPoint <= 0 && (!point_talentList || point_talentList->empty())) return 2;

  ResidueTalentPoint += UsedTalentPoint;
  UsedTalentPoint = 0;
  for (const auto& [id, talent] : player_talentList) {
    if (point_talentList) (*point_talentList)[id] = 0;
    talent->nowLevel = 0;
    if (talent->SkillBuff_Datalist) talent->SkillBuff_Datalist->clear();
    // The display buff goes back to the starting row along with the level, because the next
    // upgrades count on from the row shown.
    const int first = FirstSlotBuff(*talent);
    if (first > 0) SetDisplayBuff(*talent, first);
  }
  money->Subtract_Gem(Data_String::ResetTalentPointGem);
  talent_gamebuff->Remove_AllGameBuff();
  Save_Talent_BaseData();
  return 1;
}

void Talent_Manager::Add_TalentPoint(int _addNum) {
  ResidueTalentPoint += _addNum;
  Save_Talent_BaseData();
}

void Talent_Manager::Save_Talent_BaseData() {
  if (sRoot_SaveManager::instance) {
    Save_Data& record = *sRoot_SaveManager::instance->cDataSave;
    record.UsedTalentPoint = UsedTalentPoint;
    record.ResidueTalentPoint = ResidueTalentPoint;
    record.Dic_PlayerTalentList = point_talentList;
  }
  // Raised after the record is filled, so a handler that reads the record finds the new counts.
  if (IGameDataChange::instance) IGameDataChange::instance->RaiseGameDataChange(Data_String::type_TalentPoint);
  if (sRoot_SaveManager::instance) sRoot_SaveManager::instance->Save_SaveData();
}
