/*
 * Finds the card nodes a buff should hit. SelectTarget walks one side's fighters, keeps those
 * within the buff's range of the caster, and then narrows that list by target type. The walk also
 * updates the remembered nearest target, which the narrowing step reads, so the walk has to come
 * first.
 */
#include "skills/Skill_Selector.h"

#include <cmath>

#include "platform/Node.h"
#include "platform/Random.h"

namespace {
// Straight-line distance of two local positions; none when either node is gone.
bool Distance(const platform::NodeRef& a, const platform::NodeRef& b, float& out) {
  // On false, out is left untouched; both callers test the result before they use the distance.
  if (!a || !b) return false;
  // All three axes count: a difference of 3, 4, 12 gives 13. The positions are local, so they
  // compare directly only between nodes whose parents share one frame.
  const platform::Vec3 d = a->LocalPosition() - b->LocalPosition();
  out = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  return true;
}
}  // namespace

Skill_Selector::Skill_Selector(std::shared_ptr<Player_DataMap> players, std::shared_ptr<Monster_DataMap> monsters)
    : battle_playerList(std::move(players)), battle_monsterList(std::move(monsters)) {}

std::vector<platform::NodeRef> Skill_Selector::SelectTarget(const Buff_BaseData& _buff_Data,
                                                            const platform::NodeRef& tran_sourcer) {
  std::vector<platform::NodeRef> list = _buff_Data.attackTarget == 0 ? Player_TargetSelector(_buff_Data, tran_sourcer)
                                                                     : Monstert_TargetSelector(_buff_Data, tran_sourcer);
  // Narrows the list in place; the returned reference is to this same list and can be ignored.
  TargetType_Selector(_buff_Data.targetType, list, _buff_Data);
  return list;
}

std::vector<platform::NodeRef> Skill_Selector::Player_TargetSelector(const Buff_BaseData& _buff_Data,
                                                                     const platform::NodeRef& tran_sourcer) {
  std::vector<platform::NodeRef> list;
  if (!battle_playerList) return list;
  for (const auto& [id, player] : *battle_playerList) {
    float distance = 0.0f;
    // A fighter without a card has no position to measure.
    if (!player || !Distance(tran_sourcer, player->node_player, distance)) continue;
    // The range is inclusive: a fighter exactly at selectorDistance stays in the list.
    if (distance > static_cast<float>(_buff_Data.selectorDistance)) continue;
    // Ties keep the earlier fighter on this side.
    if (MinDistance == 0.0f || distance < MinDistance) {
      // The memory carries over from earlier calls. With 5 remembered, a fighter at distance 8
      // joins the list but does not become the nearest.
      MinDistance = distance;
      MinDistance_mTarget = player->node_player;
    }
    list.push_back(player->node_player);
  }
  return list;
}

std::vector<platform::NodeRef> Skill_Selector::Monstert_TargetSelector(const Buff_BaseData& _buff_Data,
                                                                       const platform::NodeRef& tran_sourcer) {
  std::vector<platform::NodeRef> list;
  if (!battle_monsterList) return list;
  for (const auto& [id, monster] : *battle_monsterList) {
    float distance = 0.0f;
    if (!monster || !Distance(tran_sourcer, monster->node_monster, distance)) continue;
    if (distance > static_cast<float>(_buff_Data.selectorDistance)) continue;
    // Ties take the later monster, and a remembered target that is gone is replaced.
    if (MinDistance == 0.0f || distance <= MinDistance || !MinDistance_mTarget) {
      // Starting with nothing remembered, monsters at 30, 20, 20 leave the third one remembered,
      // where the player walk would keep the second.
      MinDistance = distance;
      MinDistance_mTarget = monster->node_monster;
    }
    list.push_back(monster->node_monster);
  }
  return list;
}

std::vector<platform::NodeRef>& Skill_Selector::TargetType_Selector(int triggerType,
                                                                    std::vector<platform::NodeRef>& TargetList,
                                                                    const Buff_BaseData& _buff_Data) {
  if (triggerType == 2) {
    // Five candidates and a targetValue of 2 give three removals. With no more candidates than
    // targetValue, the loop does not run and all stay.
    const int excess = static_cast<int>(TargetList.size()) - _buff_Data.targetValue;
    for (int i = 0; i < excess; ++i) {
      // The size is read again on each pass, because every removal shortens the list and an index
      // drawn from the old size could lie past its end.
      const int pick = platform::SharedRandom::Range(0, static_cast<int>(TargetList.size()));
      TargetList.erase(TargetList.begin() + pick);
    }
  } else if (triggerType == 0) {
    // The result then has exactly one entry, even if the walk found nobody in range, so a caller
    // must test the reference and not the list's size.
    TargetList.clear();
    TargetList.push_back(MinDistance_mTarget);
  }
  return TargetList;
}
