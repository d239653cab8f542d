/*
 * Deals the buff's one hit through the battle manager, using the ids the base step reads first.
 */
#include "skills/BuffEffect_Damage.h"

#include "battle/Battle_Manager.h"
#include "core/sRoot_InitRoot.h"

void BuffEffect_Damage::Start_Buff() {
  IBuff::Start_Buff();
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  if (root && root->battle_manager) root->battle_manager->Battle_Damage(_attacker_ID, _defenser_ID, _buff_data);
}
