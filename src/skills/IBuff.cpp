/*
 * Carries one buff stack from start to end. The timer calls Start_Buff first, since it fills the
 * two ids that effects use, then Time_Buff on each tick and End_Buff when the time is up.
 * Stop_Ibuff is the other way out, for a destroyed target, and skips End_Buff. Instances of one
 * record share its count, so each exit changes what the others see.
 */
#include "skills/IBuff.h"

#include "core/Data_GetValue.h"
#include "core/sRoot_InitRoot.h"
#include "platform/Node.h"
#include "skills/Buff_Data.h"
#include "skills/Buff_Manager.h"
#include "skills/IBuffCellView.h"
#include "skills/IBuffView.h"

int IBuff::NodeId(const platform::NodeRef& node) {
  int id = 0;
  if (!node || !Data_GetValue::TryParseInt32(node->Name(), id)) return 0;
  return id;
}

void IBuff::Start_Buff() {
  if (!_buff_data) return;
  _attacker_ID = NodeId(_buff_data->node_sourcer);
  _defenser_ID = NodeId(_buff_data->node_targeter);
}

void IBuff::Time_Buff() {
  BuffTime += 1000.0f;
  // Each call adds a full second, so the threshold is met every time; without a target nothing
  // fires and the sum grows.
  if (BuffTime >= 1000.0f && _buff_data && _buff_data->node_targeter) {
    TimeOnce_Buff();
    BuffTime = 0.0f;
  }
}

void IBuff::End_Buff() {
  // The record's table may drop this instance below; stay alive until done.
  const std::shared_ptr<IBuff> self = shared_from_this();
  const std::shared_ptr<Buff_Data> record = _buff_data;
  if (!record) return;
  // Lowered first, because both calls below read the count: from 2 it drops to 1 and a shown icon
  // gets the new number, from 1 it drops to 0 and the icon is destroyed.
  record->overlying -= 1;
  Delete_BuffDelegate();
  Update_Buff(record, false);
  Remove_Buff(record, false);
}

void IBuff::Update_Buff(const std::shared_ptr<Buff_Data>& _buff_data, bool _isStop) {
  if (!_buff_data || !_buff_data->buff_basedata) return;
  if (_buff_data->buff_basedata->isshow == 1 && _buff_data->overlying >= 1 && _buff_data->node_targeter &&
      !_isStop && _buff_data->Has_BuffCell())
    _buff_data->sbuff_cell->Update_BuffText(_buff_data->overlying);
}

void IBuff::Remove_Buff(const std::shared_ptr<Buff_Data>& _buff_data, bool _isStop) {
  if (!_buff_data) return;
  if (!_isStop && !(_buff_data->overlying <= 0 && _buff_data->node_targeter)) return;
  const std::shared_ptr<IBuff> self = shared_from_this();
  if (IBuffView::instance && _buff_data->node_buff) IBuffView::instance->Destroy_Buff(_buff_data->node_buff);
  const std::shared_ptr<Buff_RecordTable> table = _buff_data->manager_buffList.lock();
  if (!table) return;
  const auto target = table->find(NodeId(_buff_data->node_targeter));
  if (target == table->end()) return;
  const auto record = target->second.find(_buff_data->id);
  if (record == target->second.end() || !record->second) return;
  record->second->overlying_bufflist.erase(Serialid);
}

void IBuff::Stop_Ibuff(int id) {
  if (!buffTimer || !_buff_data || !_buff_data->node_targeter) return;
  if (NodeId(_buff_data->node_targeter) != id) return;
  _buff_data->overlying = 0;
  Delete_BuffDelegate();
  platform::StopRoutine(buffTimer);
}

void IBuff::Delete_BuffDelegate() {
  // Zero marks the subscription as already dropped, so a second call does nothing.
  if (delegateToken == 0) return;
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  if (root && root->buff_manager) root->buff_manager->mOnBuffTargetDestroy.Unsubscribe(delegateToken);
  delegateToken = 0;
}
