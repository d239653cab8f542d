#pragma once
// Everything the hero carries: the bag of owned records (with the serial
// counter under key 0), the eight equipment slots and their strengthening
// levels. Bag, slots and levels are the very objects the save record holds.
#include <map>
#include <memory>
#include <vector>

#include "items/Item_Attribute.h"
#include "items/Item_BaseData.h"
#include "items/Item_Data.h"
#include "items/item_RndAttribute.h"
#include "items/item_strengthenData.h"
#include "save/Save_Data.h"

class Item_Manager {
 public:
  // Item rows by id.
  std::map<int, std::shared_ptr<Item_BaseData>> data_itemList;
  // The bag by serial; key 0 is the counter record, not an item.
  std::shared_ptr<Save_ItemMap> Player_itemList;
  // Slots 0..7; an empty slot holds a null pointer.
  std::shared_ptr<Save_ItemMap> Player_equipList;
  // Strengthening level of each slot, indexed by `equippos`.
  std::shared_ptr<std::vector<int>> Array_PlayerStrengthen;
  std::shared_ptr<Item_Attribute> item_attribute;
  std::shared_ptr<::item_RndAttribute> item_RndAttribute;
  // The last serial issued.
  int Now_Serialitemid = 0;
  // Serial of the record that took the last grant.
  int id = 0;

  // Reads bag, slots and levels from the save record (creating what it lacks)
  // and re-links every record to the current rows.
  Item_Manager();

  // Null when "item_type" has no row for the id (the lookup logs it).
  std::shared_ptr<Item_BaseData> GetItemBaseData(int _itemid, std::shared_ptr<Item_BaseData> _item_BaseData = nullptr);
  // A record only to be shown (serial 0, not in the bag, no affixes); null without a row.
  std::shared_ptr<Item_Data> Create_Item_Data(int _Itemid, int _num);

  // Grants pieces, stacking where there is room; with `_item_Data` puts that
  // record back under its own serial (take-off). Returns the record that took
  // them, or null when the item has no row.
  std::shared_ptr<Item_Data> AddItem(int _ItemId, int _num, std::shared_ptr<Item_Data> _item_Data = nullptr);
  // Removes pieces from the bag record of that serial; the whole record when it holds no more.
  void DeleteItem(const std::shared_ptr<Item_Data>& _item_data, int _num);
  // Moves equipment from the bag into its slot, taking off what was there;
  // a record not held in the bag is refused like a non-equipment.
  void EquipItem(const std::shared_ptr<Item_Data>& _item_data);
  // Moves the piece in this record's slot back into the bag.
  void TakeoffItem(const std::shared_ptr<Item_Data>& _item_data);
  // Opens a box (runs its drop) and removes it; anything else is refused with a log.
  void Use_Item(const std::shared_ptr<Item_Data>& _item_Data, int _num);
  // Sells equipment held in the bag for its `sell` gold; anything else is refused with a log.
  void Sell_Item(const std::shared_ptr<Item_Data>& _item_Data, int _num);
  // The first bag record (bag order) of that item holding at least `_num`; null when none.
  std::shared_ptr<Item_Data> Condition_Item(int _itemId, int _num);
  bool IsCondition_Item(int _itemId, int _num);

  // Strengthening of slot `_pos`: null when refused (top level, too little
  // gold) or when the level has no row.
  std::shared_ptr<item_strengthenData> Upgrade_PlayerStrengthen(int _pos);
  // Row of the slot's current level (its totalratio is the bonus).
  std::shared_ptr<item_strengthenData> Get_StrengthenData(int _pos);
  // Row of the slot's next level (its money is the next cost); null at the top level.
  std::shared_ptr<item_strengthenData> Get_StrengthenNextCost(int _pos);

  void Get_PlayerItemSaveData();
  void Get_EquipItemSaveData();
  void Get_ItemstrengthenSavedata();
  // Puts the three containers into the save record and requests one save.
  void Save_PlayerItemSaveData();

  void Init_serialid();
  // Advances the counter; returns the new serial.
  int Record_serialid();
  void Updata_ItemBaseData();

 private:
  // Slot level, or -1 outside 0..7.
  int Strengthen_Level(int _pos);
  bool IsInBag(const std::shared_ptr<Item_Data>& _item_Data);
};
