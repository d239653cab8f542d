#pragma once
// The hero's nine attribute totals (level + equipment + permanent bonuses,
// raised by talent game buffs) and the power number made from them.
#include <string_view>
#include <vector>

#include "player/Attribute_BaseData.h"

class Attribute_Manager {
 public:
  // The totals after talent buffs, in `attribute` order.
  std::vector<int> Total_GameAttribute = std::vector<int>(9, 0);
  int Power = 0;

  // Slot i of the list takes field i of the record, for each slot the list has.
  static std::vector<int>& Attribute_To_List(const Attribute_BaseData& Attribute_data,
                                             std::vector<int>& Attribute_list);
  // Field i of the record takes slot i of the list, for each slot the list has (at most nine).
  static Attribute_BaseData& Attribute_To_Class(Attribute_BaseData& Attribute_data,
                                                const std::vector<int>& Attribute_list);

  // Recomputes the totals, writes them into the hero's record, recomputes the
  // power and shows it when the power label exists.
  void UpdateTotal_PlayerAttribute();
  // The bonus of a random-event card: 1..19 for Life, Attack and Defense, else 1.
  int Get_PlayerAttributByLevel(int Att_type);

  // A value raised by the talent game buffs of that kind (a Buff_effectType
  // name); the value itself while no buff of the kind is active.
  static int Get_GameBuffValue(std::string_view _Buff_effectType, int _InitValue);
};
