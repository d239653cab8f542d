/*
 * Turns one cast into running buff effects. Create_BuffCell first drops stale records, then finds
 * the row and the targets of each buff id and keeps one record per target and buff.
 * Update_ManagerBuff decides between a first application, another stack and a renewal; whatever
 * adds a stack ends in Trigger_Buff, which makes an effect instance and starts CoolTimeDown on it.
 * That coroutine drives the instance's start, tick and end steps, and the end step lowers the
 * count in the record. Record and instance own each other through shared pointers, so a record's
 * instance list must be cleared before the record is dropped.
 */
#include "skills/Buff_Manager.h"

#include <string>
#include <vector>

#include "core/Data_GetValue.h"
#include "core/Data_String.h"
#include "core/sRoot_InitRoot.h"
#include "battle/Monster_Manager.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "player/Player_Manager.h"
#include "skills/BuffEffect_Damage.h"
#include "skills/BuffEffect_TimeDamage.h"
#include "skills/IBuffCellView.h"
#include "skills/IBuffView.h"
#include "skills/Skill_Data.h"

platform::NodeRef Buff_Manager::OwnerNode;

namespace {
using Factory = std::function<std::shared_ptr<IBuff>()>;

// Effect kinds by full class name. A new kind needs an entry here, or Create_BuffCell logs and
// skips its rows. std::less<> lets lookups take a string_view without building a string.
const std::map<std::string, Factory, std::less<>>& Registry() {
  static const std::map<std::string, Factory, std::less<>> kinds = {
      {"BuffEffect_Damage", [] { return std::make_shared<BuffEffect_Damage>(); }},
      {"BuffEffect_TimeDamage", [] { return std::make_shared<BuffEffect_TimeDamage>(); }}};
  return kinds;
}

std::string EffectClassName(std::string_view effectType) { return "BuffEffect_" + std::string(effectType); }

// How a target entry reads in the log: nothing for an empty entry, "null" for a destroyed node.
std::string EntryText(const platform::NodeRef& entry) { return entry == platform::NodeRef() ? "" : "null"; }

void MakeIcon(const std::shared_ptr<Buff_Data>& record) {
  if (IBuffView::instance) IBuffView::instance->Create_BuffCell(record);
}
}  // namespace

Buff_Manager::Buff_Manager() : manager_buffList(std::make_shared<Buff_RecordTable>()) {}

Buff_Manager::~Buff_Manager() {
  // Records and their instances hold each other.
  for (auto& [target, records] : *manager_buffList)
    for (auto& [id, record] : records)
      if (record) record->overlying_bufflist.clear();
}

std::shared_ptr<Buff_BaseData> Buff_Manager::Get_BuffBaseData(int buffid) {
  auto& rows = Data_GetValue::GetTableData_To_Class(buffid, Data_String::buff_type, data_buffList,
                                                    std::make_shared<Buff_BaseData>());
  return rows[buffid];
}

void Buff_Manager::Forget_GoneTargets() {
  const sRoot_InitRoot* root = sRoot_InitRoot::instance;
  const auto* monsters = root && root->monster_manager ? root->monster_manager->battle_monsterList.get() : nullptr;
  const auto* players = root && root->player_manager ? root->player_manager->battle_playerList.get() : nullptr;
  for (auto target = manager_buffList->begin(); target != manager_buffList->end();) {
    const int id = target->first;
    if ((monsters && monsters->count(id)) || (players && players->count(id))) {
      ++target;
      continue;
    }
    auto& records = target->second;
    for (auto it = records.begin(); it != records.end();) {
      const std::shared_ptr<Buff_Data>& record = it->second;
      // A live card or icon keeps the record; with both gone, one running timer is enough, since
      // that instance still reads the record.
      bool inUse = record && (record->node_targeter || record->node_buff);
      if (record && !inUse)
        for (const auto& [serial, instance] : record->overlying_bufflist)
          if (instance && platform::IsRunning(instance->buffTimer)) inUse = true;
      if (inUse) {
        ++it;
        continue;
      }
      // Record and instances hold each other.
      if (record) record->overlying_bufflist.clear();
      it = records.erase(it);
    }
    target = records.empty() ? manager_buffList->erase(target) : std::next(target);
  }
}

void Buff_Manager::Create_BuffCell(const std::shared_ptr<Skill_Data>& _skill_Data) {
  if (!_skill_Data) return;
  Forget_GoneTargets();
  if (!skill_selector) {
    sRoot_InitRoot* root = sRoot_InitRoot::instance;
    skill_selector = std::make_shared<Skill_Selector>(
        root && root->player_manager ? root->player_manager->battle_playerList : nullptr,
        root && root->monster_manager ? root->monster_manager->battle_monsterList : nullptr);
  }
  // A copy: talents may swap the skill's rows, and a kill on the way changes the board.
  const std::vector<int> buffids = _skill_Data->buffidlist;
  for (int buffid : buffids) {
    if (buffid <= 0) continue;
    const std::shared_ptr<Buff_BaseData> row = Get_BuffBaseData(buffid);
    if (!row) continue;
    if (!IsRegistered(EffectClassName(row->effectType))) {
      // A typo in the table must not stop the rest of the cast.
      platform::Log::Error("Buff " + std::to_string(buffid) + " (" + row->name + "): no effect kind " +
                           EffectClassName(row->effectType) + ", skipped");
      continue;
    }

    std::vector<platform::NodeRef> targets;
    if (_skill_Data->node_formulate)
      targets.push_back(_skill_Data->node_formulate);
    else if (_skill_Data->node_sourcer)
      targets = skill_selector->SelectTarget(*row, _skill_Data->node_sourcer);

    for (const platform::NodeRef& target : targets) {
      if (!target) {
        platform::Log::Error("TargetList>>" + EntryText(target) + "<< No Have!");
        continue;
      }
      int key = 0;
      if (!Data_GetValue::TryParseInt32(target->Name(), key)) {
        platform::Log::Error("TargetList>>" + target->Name() + "<< is no battle id!");
        continue;
      }
      std::shared_ptr<Buff_Data> record;
      if (auto inner = manager_buffList->find(key); inner != manager_buffList->end())
        if (auto found = inner->second.find(buffid); found != inner->second.end()) record = found->second;
      if (record) {
        // A known record keeps its count, serial and running instances. Only the nodes move to the
        // latest cast, so instances started earlier keep the ids they read at their start.
        record->node_targeter = target;
        record->node_sourcer = _skill_Data->node_sourcer;
      } else {
        record = std::make_shared<Buff_Data>();
        record->id = row->id;
        record->buff_basedata = row;
        record->node_sourcer = _skill_Data->node_sourcer;
        record->sbuff_logic = IBuffView::instance;
        record->manager_buffList = manager_buffList;
        record->node_targeter = target;
        record->targeterid = key;
        record->overlying = 0;
      }
      Update_ManagerBuff(record);
    }
  }
}

void Buff_Manager::Update_ManagerBuff(const std::shared_ptr<Buff_Data>& _buff_data) {
  auto& inner = (*manager_buffList)[_buff_data->targeterid];
  // Presence in the table, not the count, tells a repeat from a first application. The guards of
  // the two calls exclude each other: a row limit of 3 passes only Overlying_Buff, a limit of 1
  // only Refresh_Buff.
  if (inner.count(_buff_data->id)) {
    Overlying_Buff(_buff_data);
    Refresh_Buff(_buff_data);
    return;
  }
  // Count and table entry come before Trigger_Buff: a buff with continued 0 ends inside that call,
  // which takes the count from 1 back to 0 and looks the record up in the table.
  _buff_data->overlying += 1;
  _buff_data->BuffRemainTime = static_cast<float>(_buff_data->buff_basedata->continued);
  inner[_buff_data->id] = _buff_data;
  MakeIcon(_buff_data);
  Trigger_Buff(_buff_data);
}

void Buff_Manager::Overlying_Buff(const std::shared_ptr<Buff_Data>& _buff_data) {
  const int max = _buff_data->buff_basedata->overlying;
  // With a limit of 3 the count climbs 1, 2, 3, and a fourth cast returns here (3 + 1 > 3) without
  // touching the running timers. Once a stack has run out the count is 2 and a new one fits.
  if (max < 2 || _buff_data->overlying + 1 > max) return;
  _buff_data->overlying += 1;
  _buff_data->BuffRemainTime = static_cast<float>(_buff_data->buff_basedata->continued);
  if (!_buff_data->Has_BuffCell())
    MakeIcon(_buff_data);
  else
    _buff_data->sbuff_cell->Update_BuffText(_buff_data->overlying);
  Trigger_Buff(_buff_data);
}

void Buff_Manager::Refresh_Buff(const std::shared_ptr<Buff_Data>& _buff_data) {
  if (_buff_data->buff_basedata->overlying != 1) return;
  if (!_buff_data->Has_BuffCell()) {
    _buff_data->overlying += 1;
    MakeIcon(_buff_data);
    Trigger_Buff(_buff_data);
    return;
  }
  // BuffSerialid is the next serial, so the newest instance sits one below: after a single start
  // it is 1 and the lookup is for 0. Resetting that instance's remaining time is enough, since its
  // timer loop reads the field on each tick.
  const auto newest = _buff_data->overlying_bufflist.find(_buff_data->BuffSerialid - 1);
  if (newest != _buff_data->overlying_bufflist.end() && newest->second)
    newest->second->BuffRemainTime = static_cast<float>(_buff_data->buff_basedata->continued);
}

void Buff_Manager::Trigger_Buff(const std::shared_ptr<Buff_Data>& _buff_data) {
  std::shared_ptr<IBuff> effect = GetBuffEffect(_buff_data->buff_basedata->effectType);
  if (!effect) return;
  // The handler holds a weak pointer, so the subscription does not keep the instance alive; a
  // notice that comes once it is gone does nothing.
  std::weak_ptr<IBuff> weak = effect;
  effect->delegateToken = mOnBuffTargetDestroy.Subscribe([weak](int id) {
    if (auto instance = weak.lock()) instance->Stop_Ibuff(id);
  });
  // These fields are filled before StartRoutine, whose first step already runs Start_Buff and, for
  // a zero duration, End_Buff, which erases by Serialid.
  effect->BuffRemainTime = static_cast<float>(_buff_data->buff_basedata->continued);
  effect->_buff_data = _buff_data;
  effect->Serialid = _buff_data->BuffSerialid;
  _buff_data->overlying_bufflist[effect->Serialid] = effect;
  _buff_data->BuffSerialid += 1;
  // The handle is stored only after the first step ran, so a notice raised by
  // that step (its first hit killed the target) does not stop this instance.
  // Without a buff view (tools, early start-up) the timers run on the root's node.
  platform::Node* owner = OwnerNode.get();
  if (!owner && sRoot_InitRoot::instance) owner = sRoot_InitRoot::instance->node();
  effect->buffTimer = platform::StartRoutine(owner, CoolTimeDown(effect));
}

// Takes the pointer by value, so the coroutine keeps the instance alive between ticks even after
// the record has dropped it. With continued 3000 and a tick of 1000, Time_Buff runs three times,
// the last with 0 left, just before End_Buff.
platform::Routine Buff_Manager::CoolTimeDown(std::shared_ptr<IBuff> _buff) {
  _buff->Start_Buff();
  // Without a duration Start_Buff is the whole effect, and the instance ends in the same step
  // without a tick.
  if (_buff->BuffRemainTime <= 0.0f) {
    _buff->End_Buff();
    co_return;
  }
  for (;;) {
    co_await platform::Wait(Data_String::Buff_TimeTick / 1000.0f);
    _buff->BuffRemainTime -= Data_String::Buff_TimeTick;
    _buff->Time_Buff();
    // Its own tick may have killed the target, and the notice stopped this
    // instance: a stopped instance does not end the stack a second time.
    if (!platform::IsRunning(_buff->buffTimer)) co_return;
    if (_buff->BuffRemainTime <= 0.0f) {
      _buff->End_Buff();
      co_return;
    }
  }
}

std::shared_ptr<IBuff> Buff_Manager::GetBuffEffect(std::string_view effectType) {
  return CreateObject(EffectClassName(effectType));
}

std::shared_ptr<IBuff> Buff_Manager::CreateObject(std::string_view className) {
  const auto& kinds = Registry();
  const auto it = kinds.find(className);
  return it == kinds.end() ? nullptr : it->second();
}

bool Buff_Manager::IsRegistered(std::string_view className) { return Registry().count(className) > 0; }
