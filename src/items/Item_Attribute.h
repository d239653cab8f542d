#pragma once
// Turns items into numbers: base attributes and score of each piece, what the
// eight equipped pieces add to the hero (with slot strengthening and affixes),
// and the permanent bonuses from attribute drops and events.
#include <map>
#include <memory>
#include <vector>

#include "items/Item_Data.h"
#include "items/item_strengthenData.h"
#include "player/Attribute_BaseData.h"
#include "save/Save_Data.h"

class Item_Manager;

class Item_Attribute {
 public:
  // Base-attribute rows by item id, strengthening rows by level.
  std::map<int, std::shared_ptr<Attribute_BaseData>> data_item_attribute;
  std::map<int, std::shared_ptr<item_strengthenData>> data_item_strengthenData;
  // What the equipped pieces add to the hero; zero until the first Set_IiemAttributeTotal.
  std::vector<int> Total_IiemAttribute;
  // Permanent bonuses, nine slots; the save record's IiemUsedAttribute once it first changes.
  std::shared_ptr<std::vector<int>> Total_IiemUsedAttribute;

  // `_owner` holds the slots and their levels (null: no slots).
  explicit Item_Attribute(Item_Manager* _owner = nullptr);

  void Init_Attribute();
  void Get_IiemUsedAttribute();
  void Save_IiemUsedAttribute();

  // Links the base attributes of the item's id; a record not scored yet gets
  // its base score. Returns the same record.
  std::shared_ptr<Item_Data> Get_IiemAttribute(const std::shared_ptr<Item_Data>& _item_Data);
  // Score 0: base step (builds attribute_basedatalist). Above 0: adds the affixes.
  void Get_IiemAttributeScore(const std::shared_ptr<Item_Data>& _item_Data);

  // Null when the table has no row for the level (the lookup logs it).
  std::shared_ptr<item_strengthenData> Get_itemstrengthenData(std::shared_ptr<item_strengthenData> _item_strengthendata,
                                                              int _lev);

  // Recomputes Total_IiemAttribute from the slots, then the hero's totals.
  void Set_IiemAttributeTotal();
  // What equipment in these slots adds to the hero (each slot's own
  // strengthening, affixes); the rule Set_IiemAttributeTotal applies.
  std::vector<int> Total_Of(const Save_ItemMap& slots) const;
  // How the equipment totals change, attribute by attribute, when the piece
  // takes the place of what its slot holds now (or fills it when empty).
  std::vector<int> Swap_Change(const std::shared_ptr<Item_Data>& _piece) const;
  void Add_IiemUsedAttribute(int _kattributeType, int _value);

  static constexpr int AttributeCount = 9;

 private:
  std::shared_ptr<Attribute_BaseData> Get_AttributeBaseData(int _itemid);
  static void UpdateTotal_PlayerAttribute();

  Item_Manager* owner_;
};
