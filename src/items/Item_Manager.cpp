/*
 * Moves item records between the bag and the equipment slots, issues their serials and keeps the
 * hero's totals in step with what is worn. The constructor takes the containers from the save
 * record, fills in absent ones and relinks the records to their rows; the other methods rely on
 * those containers existing. A grant enters through AddItem, which stacks it, makes a new record
 * or puts a worn piece back. Equipping takes the piece out of the bag, clears the slot through
 * TakeoffItem and then fills it. Slot and level changes end in a recompute by item_attribute, and
 * the view, when there is one, is told of bag and slot changes.
 */
#include "items/Item_Manager.h"

#include <cstdint>
#include <string>

#include "core/Data_GetValue.h"
#include "core/Data_String.h"
#include "core/sRoot_InitRoot.h"
#include "items/IItemView.h"
#include "items/Item_DropManager.h"
#include "items/Item_TableRow.h"
#include "platform/Log.h"
#include "save/Game_Statistics.h"
#include "save/Money.h"
#include "save/sRoot_SaveManager.h"

namespace {
Save_Data* SaveRecord() {
  return sRoot_SaveManager::instance ? sRoot_SaveManager::instance->cDataSave.get() : nullptr;
}

// May be null, so each use tests it first and the bag works without a view.
IItemView* View() { return IItemView::instance; }

bool IsItem(const std::shared_ptr<Item_Data>& record, int itemId) {
  return record && record->item_basedata && record->item_basedata->id == itemId;
}

bool IsEquipment(const std::shared_ptr<Item_Data>& record) {
  return record && record->item_basedata && record->item_basedata->type == Data_String::type_equip;
}
}  // namespace

// The order matters: the loads may leave containers null, Init_serialid creates those, and
// Updata_ItemBaseData dereferences them and needs item_attribute. The last serial is read at the
// end, after the counter may have been raised.
Item_Manager::Item_Manager() {
  data_itemList.clear();
  item_RndAttribute = std::make_shared<::item_RndAttribute>();
  item_attribute = std::make_shared<Item_Attribute>(this);
  Get_PlayerItemSaveData();
  Get_EquipItemSaveData();
  Get_ItemstrengthenSavedata();
  Init_serialid();
  Updata_ItemBaseData();
  Now_Serialitemid = (*Player_itemList)[0]->serialid;
}

// Rows are kept by id and shared between records. An object passed in is used only when the row is
// not loaded yet; for a known id it is ignored.
std::shared_ptr<Item_BaseData> Item_Manager::GetItemBaseData(int _itemid, std::shared_ptr<Item_BaseData> _item_BaseData) {
  const auto it = data_itemList.find(_itemid);
  if (it != data_itemList.end()) return it->second;
  if (!Item_TableRow::Exists(Data_String::item_type, _itemid, "id")) return nullptr;
  if (!_item_BaseData) _item_BaseData = std::make_shared<Item_BaseData>();
  return Data_GetValue::GetTableData_To_Class(_itemid, Data_String::item_type, data_itemList, _item_BaseData)[_itemid];
}

// The serial stays 0, which DeleteItem, EquipItem and Sell_Item refuse. Equipment gets its base
// attributes and base score, but no affixes are rolled.
std::shared_ptr<Item_Data> Item_Manager::Create_Item_Data(int _Itemid, int _num) {
  auto row = GetItemBaseData(_Itemid);
  if (!row) return nullptr;
  auto record = std::make_shared<Item_Data>();
  record->overNum = _num;
  record->item_basedata = row;
  if (row->type == Data_String::type_equip) item_attribute->Get_IiemAttribute(record);
  return record;
}

std::shared_ptr<Item_Data> Item_Manager::AddItem(int _ItemId, int _num, std::shared_ptr<Item_Data> _item_Data) {
  auto row = GetItemBaseData(_ItemId);
  if (!row) return nullptr;

  bool taken = false;
  if (row->overlimit > 1) {
    for (const auto& [serial, record] : *Player_itemList) {
      if (serial == 0 || !IsItem(record, _ItemId)) continue;
      // A grant is not split across records: with a limit of 99 and 95 held, 4 more fit, while 5
      // move on to the next record or into a new one. The sum is taken in 64 bits so that a large
      // count cannot wrap and seem to fit.
      if (static_cast<std::int64_t>(record->overNum) + _num > row->overlimit) {
        platform::Log::Debug("ItemNum is overflow >>>>" + std::to_string(record->serialid));
        continue;
      }
      record->overNum += _num;
      id = record->serialid;
      if (View()) View()->Update_ItemData(record, _num, 1);
      taken = true;
      break;
    }
  }

  if (!taken && !_item_Data) {
    auto record = std::make_shared<Item_Data>();
    record->serialid = Record_serialid();
    // The whole count, even above the stack limit.
    record->overNum = _num;
    record->item_basedata = row;
    id = record->serialid;
    if (row->type == Data_String::type_equip) {
      record->list_RandomAtt_Data = std::make_shared<Item_RndAttMap>();
      // Three steps in a fixed order: base attributes with the base score, then the affix roll,
      // then a second scoring pass. That pass adds the affixes only because the score is already
      // above 0.
      item_attribute->Get_IiemAttribute(record);
      item_RndAttribute->Rnd_ItemAttData(record);
      item_attribute->Get_IiemAttributeScore(record);
    }
    (*Player_itemList)[record->serialid] = record;
    if (View()) View()->Update_AddItem(record, _num, 0);
  } else if (!taken) {
    // Put back under its own serial; the caller saves.
    (*Player_itemList)[_item_Data->serialid] = _item_Data;
    if (View()) View()->Update_AddItem(_item_Data, _num, 0);
    return _item_Data;
  }

  Save_PlayerItemSaveData();
  // Both ways to get here have set id to the record that took the grant; a stale id would make
  // operator[] insert an empty entry. The put-back path returns earlier and leaves id alone.
  return (*Player_itemList)[id];
}

// Finds the record by serial, so the count that changes is the bag's own. Asking for more than is
// held removes the whole record: 5 from a record of 3 erases it. No save is requested here.
void Item_Manager::DeleteItem(const std::shared_ptr<Item_Data>& _item_data, int _num) {
  // Key 0 is the counter, never an item (a display record carries serial 0).
  if (!_item_data || _item_data->serialid == 0) return;
  const auto it = Player_itemList->find(_item_data->serialid);
  if (it == Player_itemList->end()) return;
  // This copy keeps the record alive past the erase, so the view can still be handed it.
  const std::shared_ptr<Item_Data> record = it->second;
  if (!record || record->overNum <= _num) {
    Player_itemList->erase(it);
    if (View()) View()->Update_DeleteItem(record);
    return;
  }
  record->overNum -= _num;
  if (View()) View()->Update_ItemData(record, _num, -1);
}

// Takes one piece out of the bag, empties the slot, fills it, then recomputes and saves. Equipment
// is worn in the slot named by its row's pos, whatever slot the player picked.
void Item_Manager::EquipItem(const std::shared_ptr<Item_Data>& _item_data) {
  if (!IsEquipment(_item_data)) {
    const int itemId = _item_data && _item_data->item_basedata ? _item_data->item_basedata->id : 0;
    platform::Log::Debug("非法装备>>>" + std::to_string(itemId));
    return;
  }
  // Only a bag record can be worn: a piece already worn would end up both in
  // the bag and in the slot, and a display record (serial 0) would later be
  // put back over the serial counter.
  if (!IsInBag(_item_data) || Player_itemList->at(_item_data->serialid) != _item_data) {
    platform::Log::Debug("非法装备>>>" + std::to_string(_item_data->item_basedata->id));
    return;
  }
  const int pos = _item_data->item_basedata->pos;

  std::shared_ptr<Item_Data> piece = _item_data;
  if (_item_data->overNum > 1) {
    // One piece of a record holding several goes into the slot under a new
    // serial; the rest stays in the bag, so no record is in two places.
    piece = std::make_shared<Item_Data>(*_item_data);
    // With 3 pieces under serial 12 and the counter at 40, the slot gets one piece under serial 41
    // and serial 12 keeps 2.
    piece->overNum = 1;
    // Copying the record copies only pointers, so the affixes are duplicated one by one; otherwise
    // a change to the worn piece's affixes would also show on the pieces left in the bag. The item
    // row and base attributes stay shared.
    if (_item_data->list_RandomAtt_Data) {
      piece->list_RandomAtt_Data = std::make_shared<Item_RndAttMap>();
      for (const auto& [key, affix] : *_item_data->list_RandomAtt_Data)
        (*piece->list_RandomAtt_Data)[key] = affix ? std::make_shared<Item_RndAttData>(*affix) : nullptr;
    }
    piece->serialid = Record_serialid();
  }
  // Use only piece from here on. The argument may refer to the bag's own pointer, which is
  // destroyed when the record is erased.
  DeleteItem(_item_data, 1);

  const auto slot = Player_equipList->find(pos);
  if (slot != Player_equipList->end() && slot->second) TakeoffItem(slot->second);

  (*Player_equipList)[pos] = piece;
  if (View()) View()->Update_EquipList(piece);
  // TakeoffItem computed the totals with the slot empty, so they must be computed again now that
  // the new piece is in.
  item_attribute->Set_IiemAttributeTotal();
  Save_PlayerItemSaveData();
}

void Item_Manager::TakeoffItem(const std::shared_ptr<Item_Data>& _item_data) {
  platform::Log::Debug("TakeoffItem:Item_Data");
  if (!_item_data || !_item_data->item_basedata) return;
  const int pos = _item_data->item_basedata->pos;
  const auto slot = Player_equipList->find(pos);
  if (slot == Player_equipList->end() || !slot->second) {
    platform::Log::Debug("该部位没有装备>>>" + std::to_string(pos));
    return;
  }
  // The piece actually in the slot goes back, whatever record named the slot.
  const std::shared_ptr<Item_Data> occupant = slot->second;
  // EquipItem passes the slot's own pointer, so this line clears _item_data as well; everything
  // below must use occupant.
  slot->second = nullptr;
  AddItem(occupant->item_basedata ? occupant->item_basedata->id : 0, 1, occupant);
  Save_PlayerItemSaveData();
  if (View()) View()->TakeOff_EquipList(occupant);
  // Must follow the emptying of the slot, or the removed piece would still count.
  item_attribute->Set_IiemAttributeTotal();
}

void Item_Manager::Use_Item(const std::shared_ptr<Item_Data>& _item_Data, int _num) {
  if (!_item_Data) return;
  Item_DropManager* drops =
      sRoot_InitRoot::instance ? sRoot_InitRoot::instance->item_dropmanager.get() : nullptr;
  // Without a drop manager the box is not consumed: the call falls through to the error log and
  // the bag stays as it was.
  if (_item_Data->item_basedata && _item_Data->item_basedata->dropid > 0 && drops) {
    drops->Drop_Item(_item_Data->item_basedata->dropid);
    DeleteItem(_item_Data, _num);
    return;
  }
  platform::Log::Error("_item_Data.id>>" + std::to_string(_item_Data->serialid) + "used error!");
}

void Item_Manager::Sell_Item(const std::shared_ptr<Item_Data>& _item_Data, int _num) {
  if (!_item_Data) return;
  const auto& row = _item_Data->item_basedata;
  Money* money = sRoot_InitRoot::money.get();
  // A price of 0 still sells, while a negative one is refused.
  if (row && row->sell >= 0 && IsInBag(_item_Data) && row->type == Data_String::type_equip && money) {
    // The price is read through the record, so this comes before DeleteItem, which may erase it.
    money->Add_Gold(row->sell, false);
    DeleteItem(_item_Data, _num);
    return;
  }
  platform::Log::Error("_item_Data.id>>" + std::to_string(_item_Data->serialid) + "sell error!");
}

// One record must hold the full amount, as counts are not added up: records of 60 and 50 do not
// satisfy a request for 100.
std::shared_ptr<Item_Data> Item_Manager::Condition_Item(int _itemId, int _num) {
  for (const auto& [serial, record] : *Player_itemList) {
    if (serial == 0 || !IsItem(record, _itemId)) continue;
    if (record->overNum >= _num) return record;
  }
  return nullptr;
}

bool Item_Manager::IsCondition_Item(int _itemId, int _num) { return Condition_Item(_itemId, _num) != nullptr; }

// Returns -1 for a bad slot because 0 is a valid level; callers test for below 0 before using the
// result.
int Item_Manager::Strengthen_Level(int _pos) {
  if (_pos < 0 || _pos >= static_cast<int>(Array_PlayerStrengthen->size())) {
    platform::Log::Error("Strengthen>>_pos:" + std::to_string(_pos) + ",is not a slot!");
    return -1;
  }
  return (*Array_PlayerStrengthen)[static_cast<std::size_t>(_pos)];
}

std::shared_ptr<item_strengthenData> Item_Manager::Upgrade_PlayerStrengthen(int _pos) {
  const int level = Strengthen_Level(_pos);
  // The top level is refused before any lookup: there is no next row to ask for.
  if (level < 0 || level + 1 > Data_String::StrengthenMaxLevel) return nullptr;
  // The row of the level being reached sets the price: going from 4 to 5 costs the money of row 5.
  auto row = item_attribute->Get_itemstrengthenData(nullptr, level + 1);
  Money* money = sRoot_InitRoot::money.get();
  if (!row || !money) return nullptr;
  // The last of the refusals. All of them come before gold is taken, so a null result means that
  // neither gold nor level changed.
  if (money->GetGold() < static_cast<std::int64_t>(row->money)) return nullptr;
  money->Subtract_Gold(row->money);
  (*Array_PlayerStrengthen)[static_cast<std::size_t>(_pos)] += 1;
  Game_Statistics::Add(Stat::StrengthenBought);
  if (sRoot_SaveManager::instance) sRoot_SaveManager::instance->Save_SaveData();
  // Needed after the level goes up, because the totals include the strengthening of each slot.
  item_attribute->Set_IiemAttributeTotal();
  return row;
}

std::shared_ptr<item_strengthenData> Item_Manager::Get_StrengthenData(int _pos) {
  const int level = Strengthen_Level(_pos);
  // A slot at level 0 asks for row 0, so the result is null when the table has no such row.
  return level < 0 ? nullptr : item_attribute->Get_itemstrengthenData(nullptr, level);
}

std::shared_ptr<item_strengthenData> Item_Manager::Get_StrengthenNextCost(int _pos) {
  const int level = Strengthen_Level(_pos);
  // At the top level there is no next cost (and no row to look up).
  if (level < 0 || level >= Data_String::StrengthenMaxLevel) return nullptr;
  // For a slot at level 4 this is row 5, the same row Upgrade_PlayerStrengthen charges.
  return item_attribute->Get_itemstrengthenData(nullptr, level + 1);
}

// Copies the pointer, not the contents, so later edits to the bag reach the save record directly.
// Without a save record the member stays as it is and Init_serialid supplies a container.
void Item_Manager::Get_PlayerItemSaveData() {
  if (Save_Data* save = SaveRecord()) Player_itemList = save->Dic_PlayerItem;
}

void Item_Manager::Get_EquipItemSaveData() {
  if (Save_Data* save = SaveRecord()) Player_equipList = save->Dic_PlayerEquipItem;
}

void Item_Manager::Get_ItemstrengthenSavedata() {
  if (Save_Data* save = SaveRecord()) Array_PlayerStrengthen = save->Array_PlayerStrengthen;
}

void Item_Manager::Save_PlayerItemSaveData() {
  if (!sRoot_SaveManager::instance) return;
  Save_Data& save = *sRoot_SaveManager::instance->cDataSave;
  // These assignments share pointers too, so calling this again with the same containers changes
  // nothing in the record.
  save.Dic_PlayerItem = Player_itemList;
  save.Dic_PlayerEquipItem = Player_equipList;
  save.Array_PlayerStrengthen = Array_PlayerStrengthen;
  sRoot_SaveManager::instance->Save_SaveData();
}

void Item_Manager::Init_serialid() {
  Save_Data* save = SaveRecord();
  if (!Player_itemList) {
    Player_itemList = std::make_shared<Save_ItemMap>();
    // A new container is put into the save record at once, so both sides go on sharing one object.
    if (save) save->Dic_PlayerItem = Player_itemList;
  }
  auto& counter = (*Player_itemList)[0];
  if (!counter) {
    counter = std::make_shared<Item_Data>();
    // The counter holds the last serial issued, so the first grant gets InitSerialid + 1.
    counter->serialid = Data_String::InitSerialid;
    counter->item_basedata = std::make_shared<Item_BaseData>();
  }
  if (!Player_equipList) {
    Player_equipList = std::make_shared<Save_ItemMap>();
    // Each slot gets an explicit null entry. Readers still have to handle a missing key, since a
    // loaded map is not filled up here.
    for (int pos = 0; pos < Data_String::EquipListMaxPos; ++pos) (*Player_equipList)[pos] = nullptr;
    if (save) save->Dic_PlayerEquipItem = Player_equipList;
  }
  // A damaged save (counter lost or behind): continue above every serial held
  // in the bag or the slots, so a new grant never lands on an existing record.
  int highest = counter->serialid;
  for (const auto& [serial, record] : *Player_itemList)
    if (serial > highest) highest = serial;
  // Slots are keyed by position, so the serial has to come from the record itself, unlike in the
  // bag, where the key is the serial.
  for (const auto& [pos, record] : *Player_equipList)
    if (record && record->serialid > highest) highest = record->serialid;
  if (highest > counter->serialid) {
    platform::Log::Warning("Item_Manager>>serial counter " + std::to_string(counter->serialid) + " raised to " +
                           std::to_string(highest));
    // With the counter at 10, a bag key of 25 and a worn serial of 31, it becomes 31 and the next
    // record gets 32.
    counter->serialid = highest;
  }
  if (!Array_PlayerStrengthen) {
    Array_PlayerStrengthen = std::make_shared<std::vector<int>>(Data_String::EquipListMaxPos, 0);
    if (save) save->Array_PlayerStrengthen = Array_PlayerStrengthen;
  }
  // A shorter saved array would be indexed past its end.
  if (Array_PlayerStrengthen->size() < static_cast<std::size_t>(Data_String::EquipListMaxPos))
    Array_PlayerStrengthen->resize(Data_String::EquipListMaxPos, 0);
}

// Needs the counter record under key 0, which Init_serialid creates. The counter is raised first
// and then returned, so the serial handed out is above those issued before.
int Item_Manager::Record_serialid() {
  auto& counter = (*Player_itemList)[0];
  counter->serialid += 1;
  Now_Serialitemid = counter->serialid;
  return Now_Serialitemid;
}

void Item_Manager::Updata_ItemBaseData() {
  // Rows and base attributes follow the current tables; saved scores stay.
  for (const auto& [pos, record] : *Player_equipList) {
    if (!record || !record->item_basedata) continue;
    // If the row is gone from the table, the piece keeps the row it was saved with.
    if (auto row = GetItemBaseData(record->item_basedata->id)) record->item_basedata = row;
    item_attribute->Get_IiemAttribute(record);
  }
  for (const auto& [serial, record] : *Player_itemList) {
    if (serial == 0 || !record || !record->item_basedata) continue;
    if (auto row = GetItemBaseData(record->item_basedata->id)) {
      record->item_basedata = row;
    } else {
      // Kept as saved; named so a damaged save is easy to read.
      platform::Log::Error("Item_Manager>>serial:" + std::to_string(serial) + ",id:" +
                           std::to_string(record->item_basedata->id) + ",has no item row!");
    }
    if (record->overNum < 1)
      platform::Log::Error("Item_Manager>>serial:" + std::to_string(serial) + ",overNum:" +
                           std::to_string(record->overNum) + ",is not a count!");
    // Tested after the row was replaced, so the current table decides whether the record counts as
    // equipment.
    if (IsEquipment(record)) item_attribute->Get_IiemAttribute(record);
  }
}

bool Item_Manager::IsInBag(const std::shared_ptr<Item_Data>& _item_Data) {
  // Matches by serial alone, so a different object with the same serial also passes; EquipItem
  // compares the pointers as well. Using count avoids the empty entry that operator[] would
  // insert.
  return _item_Data && _item_Data->serialid != 0 && Player_itemList->count(_item_Data->serialid) > 0;
}
