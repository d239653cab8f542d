/*
 * Adds up the hero's attributes slot by slot from level, equipment and permanent bonuses, applies
 * talent buffs to each sum, and derives the power number. The inputs are vectors owned by the
 * level and item managers, so those must be refreshed before UpdateTotal_PlayerAttribute runs. The
 * results go to Total_GameAttribute, the hero's record and the power label. Get_GameBuffValue also
 * serves Player_LevelManager for experience grants.
 */
#include "player/Attribute_Manager.h"

#include <cstdint>

#include "core/Buff_effectType.h"
#include "core/Data_String.h"
#include "core/attribute.h"
#include "core/card_trigger.h"
#include "core/sRoot_InitRoot.h"
#include "platform/Random.h"
#include "player/IPowerView.h"
#include "player/Player_Data.h"
#include "player/Player_LevelManager.h"
#include "player/Player_Manager.h"
#include "items/Item_Attribute.h"
#include "items/Item_Manager.h"
#include "talents/Talent_GameBuff.h"
#include "talents/Talent_Manager.h"

namespace {
constexpr int kSlots = static_cast<int>(attribute::Count);

// A missing or short list counts as 0 for the slot, so the totals can be computed before every
// source exists.
int Slot(const std::vector<int>* list, int i) {
  return list && i < static_cast<int>(list->size()) ? (*list)[static_cast<std::size_t>(i)] : 0;
}
}  // namespace

std::vector<int>& Attribute_Manager::Attribute_To_List(const Attribute_BaseData& Attribute_data,
                                                       std::vector<int>& Attribute_list) {
  // The list keeps its size: an empty one stays empty, and slots past the ninth get 0 from Get.
  for (std::size_t i = 0; i < Attribute_list.size(); ++i) Attribute_list[i] = Attribute_data.Get(static_cast<int>(i));
  return Attribute_list;
}

Attribute_BaseData& Attribute_Manager::Attribute_To_Class(Attribute_BaseData& Attribute_data,
                                                          const std::vector<int>& Attribute_list) {
  // A list shorter than nine leaves the remaining fields of the record as they were.
  for (std::size_t i = 0; i < Attribute_list.size() && i < static_cast<std::size_t>(kSlots); ++i)
    Attribute_data.Set(static_cast<int>(i), Attribute_list[i]);
  return Attribute_data;
}

// Each source may be absent: without the root the totals start from 0, and without a hero the
// totals and power are still computed.
void Attribute_Manager::UpdateTotal_PlayerAttribute() {
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  const std::vector<int>* level = nullptr;
  const std::vector<int>* items = nullptr;
  const std::vector<int>* used = nullptr;
  std::shared_ptr<Player_Data> hero;
  if (root && root->player_manager) {
    hero = root->player_manager->Player_battle_Data;
    if (root->player_manager->player_LevelManager)
      level = &root->player_manager->player_LevelManager->Total_PlayerAttribute;
  }
  if (root && root->item_Manager && root->item_Manager->item_attribute) {
    items = &root->item_Manager->item_attribute->Total_IiemAttribute;
    used = root->item_Manager->item_attribute->Total_IiemUsedAttribute.get();
  }
  Total_GameAttribute.assign(kSlots, 0);
  std::uint32_t power = 0;
  for (int i = 0; i < kSlots; ++i) {
    // Sums and products wrap like the 32-bit ints they are.
    const auto base = static_cast<std::int32_t>(static_cast<std::uint32_t>(Slot(level, i)) +
                                                static_cast<std::uint32_t>(Slot(items, i)) +
                                                static_cast<std::uint32_t>(Slot(used, i)));
    // The slot number doubles as the Buff_effectType value, so the first nine effect types must
    // keep the attribute order. The buff is applied to the sum, not to each source.
    const int total = Get_GameBuffValue(Buff_effectType_Name(static_cast<Buff_effectType>(i)), base);
    Total_GameAttribute[static_cast<std::size_t>(i)] = total;
    // Power is the sum of total times score: a total of 100 with a score of 3 would add 300.
    power += static_cast<std::uint32_t>(total) *
             static_cast<std::uint32_t>(Data_String::attScore[static_cast<std::size_t>(i)]);
  }
  if (hero) {
    // An existing record is refilled in place, so holders of the same pointer see the new totals.
    if (!hero->attribute_basedata) hero->attribute_basedata = std::make_shared<Attribute_BaseData>();
    Attribute_To_Class(*hero->attribute_basedata, Total_GameAttribute);
  }
  Power = static_cast<std::int32_t>(power);
  if (IPowerView::instance) IPowerView::instance->Update_Power(Power);
}

// Att_type is a card_trigger value, not an attribute slot. Life, Attack and Defense draw anew on
// each call, so a caller that shows and then applies the bonus must keep the result.
int Attribute_Manager::Get_PlayerAttributByLevel(int Att_type) {
  if (Att_type == static_cast<int>(card_trigger::Life) || Att_type == static_cast<int>(card_trigger::Attack) ||
      Att_type == static_cast<int>(card_trigger::Defense))
    return platform::SharedRandom::Range(1, 20);
  return 1;
}

int Attribute_Manager::Get_GameBuffValue(std::string_view _Buff_effectType, int _InitValue) {
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  if (root && root->talent_manager && root->talent_manager->talent_gamebuff) {
    Talent_GameBuff& buffs = *root->talent_manager->talent_gamebuff;
    // Without a buff of the kind the value stays exact; through a float it
    // would lose its low digits above 2^24.
    if (buffs.Talent_GameBuffList.find(_Buff_effectType) != buffs.Talent_GameBuffList.end())
      return buffs.Get_GameBuffValue(_Buff_effectType, static_cast<float>(_InitValue));
  }
  return _InitValue;
}
