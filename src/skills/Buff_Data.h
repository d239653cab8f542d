#pragma once
// One buff on one target: its stack count, icon and running effect instances.
// Talent game buffs reuse it for their row, source skill and countdown.
#include <map>
#include <memory>

#include "platform/NodeRef.h"
#include "skills/Buff_BaseData.h"

class IBuff;
class IBuffView;
class IBuffCellView;
struct Buff_Data;

// Records by target battle id, then by buff id.
using Buff_RecordTable = std::map<int, std::map<int, std::shared_ptr<Buff_Data>>>;

struct Buff_Data {
  int id = 0;
  // Current stack count.
  int overlying = 0;
  // The target's card node; its name is the target's battle id.
  platform::NodeRef node_targeter;
  // The icon on the target, while one exists.
  platform::NodeRef node_buff;
  // The caster's card node of the latest application.
  platform::NodeRef node_sourcer;
  int targeterid = 0;
  IBuffView* sbuff_logic = nullptr;
  // The icon cell; only valid while node_buff exists (see Has_BuffCell).
  IBuffCellView* sbuff_cell = nullptr;
  // Milliseconds.
  float BuffRemainTime = 0.0f;
  // The engine's table this record sits in.
  std::weak_ptr<Buff_RecordTable> manager_buffList;
  std::shared_ptr<Buff_BaseData> buff_basedata;
  // Serial of the next effect instance.
  int BuffSerialid = 0;
  std::map<int, std::shared_ptr<IBuff>> overlying_bufflist;
  // Talent game buffs: the talent skill that made the record.
  int skillid_sourcer = 0;

  // The icon cell counts as missing when none was made or its node is gone.
  bool Has_BuffCell() const { return sbuff_cell != nullptr && static_cast<bool>(node_buff); }
};
