#pragma once
// Target selection for a buff cast without a fixed target: the fighters of
// one side within range of the caster, narrowed to the nearest, a random few,
// or all. Its memory of the nearest target spans the whole run and both sides.
#include <memory>
#include <vector>

#include "battle/Monster_Data.h"
#include "platform/NodeRef.h"
#include "player/Player_Data.h"
#include "skills/Buff_BaseData.h"

class Skill_Selector {
 public:
  // Both maps are the managers' own, so the selector always sees the current fighters.
  Skill_Selector(std::shared_ptr<Player_DataMap> players, std::shared_ptr<Monster_DataMap> monsters);

  std::shared_ptr<Player_DataMap> battle_playerList;
  std::shared_ptr<Monster_DataMap> battle_monsterList;
  // Distance of the remembered nearest target; 0 means none remembered.
  float MinDistance = 0.0f;
  platform::NodeRef MinDistance_mTarget;

  // attackTarget 0 picks among the hero side, anything else among the monsters.
  std::vector<platform::NodeRef> SelectTarget(const Buff_BaseData& _buff_Data, const platform::NodeRef& tran_sourcer);
  std::vector<platform::NodeRef> Player_TargetSelector(const Buff_BaseData& _buff_Data,
                                                       const platform::NodeRef& tran_sourcer);
  std::vector<platform::NodeRef> Monstert_TargetSelector(const Buff_BaseData& _buff_Data,
                                                         const platform::NodeRef& tran_sourcer);
  // targetType 0: the remembered nearest (which may be gone or empty); 2:
  // targetValue survivors of random removals, in walk order; else all.
  std::vector<platform::NodeRef>& TargetType_Selector(int triggerType, std::vector<platform::NodeRef>& TargetList,
                                                      const Buff_BaseData& _buff_Data);
};
