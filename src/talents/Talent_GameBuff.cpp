/*
 * Keeps the summed bonus of all talent buffs per effect type and applies it to values on request.
 * Building a talent's buffs makes one record per buff slot, adds its row to the totals and notes
 * it in counted_; timed records also start a countdown. Expiry and level changes both take a share
 * out through Remove_GameBuffCell, where counted_ makes sure it is subtracted only once.
 */
#include "talents/Talent_GameBuff.h"

#include <cmath>
#include <string>

#include "core/Data_String.h"
#include "core/sRoot_InitRoot.h"
#include "platform/Log.h"
#include "skills/Buff_BaseData.h"
#include "skills/Buff_Data.h"
#include "skills/Buff_Manager.h"
#include "skills/Skill_Data.h"
#include "talents/Talent_Data.h"

platform::NodeRef Talent_GameBuff::OwnerNode;

namespace {

// Truncation toward zero; values past the int range stop at its ends.
int TruncateToInt(float value) {
  // NaN fails both range comparisons below, and converting it to int is undefined.
  if (std::isnan(value)) return 0;
  // The limit is 2^31, which a float holds exactly, while 2147483647 has no exact float; the equal
  // case must stop here because it no longer fits an int.
  if (value >= 2147483648.0f) return 2147483647;
  if (value <= -2147483648.0f) return -2147483647 - 1;
  return static_cast<int>(value);
}

platform::Node* TimerOwner() {
  if (Talent_GameBuff::OwnerNode) return Talent_GameBuff::OwnerNode.get();
  if (sRoot_InitRoot::instance) return sRoot_InitRoot::instance->node();
  return nullptr;
}

}  // namespace

int Talent_GameBuff::Get_GameBuffValue(std::string_view _Buff_effectType, float _InitValue) {
  const auto it = Talent_GameBuffList.find(_Buff_effectType);
  if (it == Talent_GameBuffList.end()) return TruncateToInt(_InitValue);
  const Talent_GameData& totals = *it->second;
  // Percentages are in thousandths: with value 20, percent 500 and an input of 100, the result is
  // 20 + 1.5 x 100 = 170. The flat amount is not scaled.
  const float raised = static_cast<float>(totals.value_Total) +
                       (static_cast<float>(totals.percent_Total) / 1000.0f + 1.0f) * _InitValue;
  return TruncateToInt(raised);
}

void Talent_GameBuff::Create_GameBuff(const std::shared_ptr<Talent_Data>& _Talent_Data) {
  if (!_Talent_Data) return;
  // Emptying the list leaves the totals alone, so the old records' shares have to be taken out
  // first, as Update_TelantBySkillId does.
  if (!_Talent_Data->SkillBuff_Datalist)
    _Talent_Data->SkillBuff_Datalist = std::make_shared<std::vector<std::shared_ptr<Buff_Data>>>();
  else
    _Talent_Data->SkillBuff_Datalist->clear();
  if (!_Talent_Data->talent_skilldata) return;
  const int slots = static_cast<int>(_Talent_Data->talent_skilldata->buffidlist.size());
  for (int i = 0; i < slots; ++i) Create_GameBuffCell(_Talent_Data, i);
}

void Talent_GameBuff::Create_GameBuffCell(const std::shared_ptr<Talent_Data>& _Talent_Data, int i) {
  const Skill_Data& skill = *_Talent_Data->talent_skilldata;
  const int buffid = skill.buffidlist[static_cast<std::size_t>(i)];
  if (buffid <= 0) return;
  if (!sRoot_InitRoot::instance || !sRoot_InitRoot::instance->buff_manager) return;

  auto record = std::make_shared<Buff_Data>();
  record->skillid_sourcer = skill.id;
  // Rows of successive levels have successive ids: slot 3001 gives row 3001 at level 1 and 3003 at
  // level 3.
  record->buff_basedata = sRoot_InitRoot::instance->buff_manager->Get_BuffBaseData(buffid + _Talent_Data->nowLevel - 1);
  if (!record->buff_basedata) return;
  record->id = record->buff_basedata->id;

  const std::string& type = record->buff_basedata->effectType;
  auto entry = Talent_GameBuffList.find(type);
  if (entry == Talent_GameBuffList.end()) {
    auto totals = std::make_shared<Talent_GameData>();
    totals->talent_functionType = type;
    entry = Talent_GameBuffList.emplace(type, totals).first;
  }
  Update_AddTalentValue(*entry->second, *record->buff_basedata);
  // Noted before the timer starts, because the end of the countdown subtracts only records found
  // in this set.
  counted_.insert(record);
  Trigger_GameBuff(record);
  _Talent_Data->SkillBuff_Datalist->push_back(record);
}

void Talent_GameBuff::Update_AddTalentValue(Talent_GameData& _talent_GameData, const Buff_BaseData& buff_BaseData) {
  // Wrapped sums: the overflow log below reports runaway totals.
  _talent_GameData.percent_Total = static_cast<int>(static_cast<unsigned>(_talent_GameData.percent_Total) +
                                                    static_cast<unsigned>(buff_BaseData.percent));
  _talent_GameData.value_Total = static_cast<int>(static_cast<unsigned>(_talent_GameData.value_Total) +
                                                  static_cast<unsigned>(buff_BaseData.value));
  // Reaching either limit is only logged; the totals keep the new sums.
  if (_talent_GameData.percent_Total >= Data_String::MaxPercent || _talent_GameData.value_Total >= Data_String::MaxValue)
    platform::Log::Error("Update_AddTalentValue>>" + std::to_string(buff_BaseData.id) + "溢出了，报错了！");
}

void Talent_GameBuff::Update_SubTalentValue(Talent_GameData& _talent_GameData, const Buff_BaseData& buff_BaseData) {
  _talent_GameData.percent_Total = static_cast<int>(static_cast<unsigned>(_talent_GameData.percent_Total) -
                                                    static_cast<unsigned>(buff_BaseData.percent));
  _talent_GameData.value_Total = static_cast<int>(static_cast<unsigned>(_talent_GameData.value_Total) -
                                                  static_cast<unsigned>(buff_BaseData.value));
  // One negative total resets both: a value of -5 beside a percent of 200 leaves 0 and 0.
  if (_talent_GameData.percent_Total < 0 || _talent_GameData.value_Total < 0) {
    platform::Log::Error("Update_SubTalentValue>>" + std::to_string(buff_BaseData.id) + "变成负数，报错了！");
    _talent_GameData.percent_Total = 0;
    _talent_GameData.value_Total = 0;
  }
}

void Talent_GameBuff::Trigger_GameBuff(const std::shared_ptr<Buff_Data>& _buff_Data) {
  _buff_Data->BuffRemainTime = static_cast<float>(_buff_Data->buff_basedata->continued);
  // A permanent record gets no timer and stays in the totals until a level change or a reset.
  if (_buff_Data->buff_basedata->continued == Data_String::BuffTimeMax) return;
  platform::Node* owner = TimerOwner();
  if (!owner) {
    platform::Log::Error("Trigger_GameBuff>>" + std::to_string(_buff_Data->id) + " has no node to run its timer on");
    return;
  }
  platform::StartRoutine(owner, CoolTimeDown(_buff_Data));
}

void Talent_GameBuff::Remove_GameBuffCell(const std::shared_ptr<Buff_Data>& _buff_Data) {
  if (!_buff_Data || !_buff_Data->buff_basedata) return;
  // Erasing is the test: only the first removal of a record finds it. A timer that runs out after
  // a level change therefore subtracts nothing.
  if (counted_.erase(_buff_Data) == 0) return;
  const auto entry = Talent_GameBuffList.find(_buff_Data->buff_basedata->effectType);
  if (entry == Talent_GameBuffList.end()) return;
  Update_SubTalentValue(*entry->second, *_buff_Data->buff_basedata);
}

platform::Routine Talent_GameBuff::CoolTimeDown(std::shared_ptr<Buff_Data> _buff_Data) {
  // The weak pointer is usable only while a shared_ptr owns this object; otherwise it is empty and
  // the countdown ends without a removal.
  return CountDown(weak_from_this(), std::move(_buff_Data));
}

// Static, so the waiting coroutine holds no raw this. It owns the record but not the holder, which
// can be destroyed during a wait.
platform::Routine Talent_GameBuff::CountDown(std::weak_ptr<Talent_GameBuff> self, std::shared_ptr<Buff_Data> _buff_Data) {
  while (_buff_Data->BuffRemainTime > 0.0f) {
    co_await platform::Wait(1.0);
    _buff_Data->BuffRemainTime -= Data_String::Buff_TimeTick;
  }
  // The holder may be gone when the run ended first.
  if (const auto holder = self.lock()) holder->Remove_GameBuffCell(_buff_Data);
}

void Talent_GameBuff::Update_TelantBySkillId(const std::shared_ptr<Talent_Data>& _talent_Data) {
  if (!_talent_Data) return;
  // The old shares go first, since Create_GameBuff clears the list that names them.
  if (_talent_Data->SkillBuff_Datalist)
    for (const auto& record : *_talent_Data->SkillBuff_Datalist) Remove_GameBuffCell(record);
  Create_GameBuff(_talent_Data);
}

void Talent_GameBuff::Remove_AllGameBuff() {
  Talent_GameBuffList.clear();
  // Countdowns still running after a reset find their records gone from the set and leave the
  // newly built totals unchanged.
  counted_.clear();
}
