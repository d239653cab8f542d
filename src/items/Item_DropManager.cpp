/*
 * Runs a drop from its row to its grants. Drop_Item loads the row and has DropBaseData_TO_List
 * keep its groups in data_dropList; a draw then lets the random controller pick group numbers for
 * Add_DropItem, while an attribute drop adds its groups directly. Grant passes a picked group on
 * to the bag, money, talents or levels, and re-enters Drop_Item for a nested drop. These nested
 * runs share runningDrops_, which is how a cycle is noticed.
 */
#include "items/Item_DropManager.h"

#include <algorithm>
#include <string>

#include "core/Data_GetValue.h"
#include "core/Data_String.h"
#include "core/sRoot_InitRoot.h"
#include "items/Item_Manager.h"
#include "items/Item_TableRow.h"
#include "items/RandomController.h"
#include "platform/Log.h"
#include "save/Game_Statistics.h"
#include "save/Money.h"
#include "talents/Talent_Manager.h"
#include "player/Player_LevelManager.h"
#include "player/Player_Manager.h"

Item_DropManager::Item_DropManager() = default;

std::shared_ptr<Item_DropBaseData> Item_DropManager::Get_ItemDropBaseData(int _dropid) {
  const auto it = basedata_dropList.find(_dropid);
  if (it != basedata_dropList.end()) return it->second;
  if (!Item_TableRow::Exists(Data_String::drop_type, _dropid, "id")) return nullptr;
  return Data_GetValue::GetTableData_To_Class(_dropid, Data_String::drop_type, basedata_dropList,
                                              std::make_shared<Item_DropBaseData>())[_dropid];
}

std::map<int, int> Item_DropManager::Drop_Item(int _dropid) {
  std::map<int, int> granted;
  if (_dropid < 1) return granted;

  // A drop that reaches itself again would never end; cut it here.
  const bool loops = std::find(runningDrops_.begin(), runningDrops_.end(), _dropid) != runningDrops_.end();
  // The list holds only drops still running, so the same drop may run twice in a row but not
  // inside itself. With sixteen running, a seventeenth level is refused, and the outer drop goes
  // on with its remaining groups.
  if (loops || static_cast<int>(runningDrops_.size()) >= MaxDropDepth) {
    platform::Log::Error("Drop_Item>>_dropid:" + std::to_string(_dropid) +
                         (loops ? ",nested drop reaches itself again!" : ",nested drops too deep!"));
    return granted;
  }

  const auto row = Get_ItemDropBaseData(_dropid);
  if (!row) return granted;

  // Pushed before any grant, because Grant can re-enter Drop_Item; no branch below returns early,
  // so the pop matches this push.
  runningDrops_.push_back(_dropid);
  if (row->type == Data_String::type_dropItem) {
    const auto [groups, weights] = DropBaseData_TO_List(row);
    RandomController* controller =
        sRoot_InitRoot::instance ? sRoot_InitRoot::instance->randomcontroller.get() : nullptr;
    std::vector<int> drawn;
    if (controller) drawn = controller->ControllerRandomExtract(groups, weights, row->droptotal);
    // A wrong count is only logged; whatever was drawn is still granted.
    if (static_cast<int>(drawn.size()) != row->droptotal)
      platform::Log::Error("Drop_ItemList>>_dropid:" + std::to_string(_dropid) + ",DropitemNum is error!");
    granted = Add_DropItem(drawn, row);
  } else if (row->type == Data_String::type_dropAttritube) {
    // Called to fill data_dropList; the returned lists are ignored because this kind makes no
    // draw.
    DropBaseData_TO_List(row);
    Item_Manager* items = sRoot_InitRoot::instance ? sRoot_InitRoot::instance->item_Manager.get() : nullptr;
    // Here itemid carries an attribute type, not an item.
    for (const auto& [group, data] : data_dropList[row->id]) {
      if (data->num < 1 || !items) continue;
      items->item_attribute->Add_IiemUsedAttribute(data->itemid, data->num);
    }
  } else if (row->type == Data_String::type_gift) {
    DropBaseData_TO_List(row);
  }
  runningDrops_.pop_back();
  return granted;
}

std::map<int, int> Item_DropManager::Add_DropItem(const std::vector<int>& _dropitem,
                                                  const std::shared_ptr<Item_DropBaseData>& _item_DropBaseData) {
  std::map<int, int> granted;
  if (!_item_DropBaseData) return granted;
  // Needs DropBaseData_TO_List to have run for this row: on an unknown id [] inserts an empty
  // entry, which would later pass as already filled. Map references survive inserts, so this one
  // stays valid while nested drops add their own groups.
  const auto& groups = data_dropList[_item_DropBaseData->id];
  for (int number : _dropitem) {
    const auto it = groups.find(number);
    if (it == groups.end() || !it->second) continue;
    const DropData group = *it->second;
    // Groups giving the same item add up: 2 and then 3 pieces make 5. A nested drop is entered
    // under its own code with its drop id as the amount; what it grants is not merged in.
    granted[group.itemid] += group.num;
    Grant(group.itemid, group.num);
  }
  return granted;
}

std::pair<std::vector<int>, std::vector<int>> Item_DropManager::DropBaseData_TO_List(
    const std::shared_ptr<Item_DropBaseData>& _item_DropBaseData) {
  std::pair<std::vector<int>, std::vector<int>> lists;
  if (!_item_DropBaseData) return lists;
  const Item_DropBaseData& row = *_item_DropBaseData;
  // Tested before the [] below, which creates the entry and would make a new row look filled.
  const bool known = data_dropList.count(row.id) > 0;
  auto& groups = data_dropList[row.id];
  for (int number = 1; number <= Item_DropBaseData::GroupCount; ++number) {
    if (!known) {
      auto group = std::make_shared<DropData>();
      group->itemid = row.Group_Item(number);
      group->num = row.Group_Num(number);
      group->Weight = row.Group_Weight(number);
      groups[number] = group;
    }
    // Zero-weight groups are listed too, so index i in both lists belongs to group i + 1.
    lists.first.push_back(number);
    lists.second.push_back(row.Group_Weight(number));
  }
  return lists;
}

void Item_DropManager::Grant(int _itemid, int _num) {
  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  if (_itemid >= Data_String::ItemStartId) {
    Game_Statistics::Add(Stat::ItemsFound, _num);
    if (root && root->item_Manager) {
      root->item_Manager->AddItem(_itemid, _num, nullptr);
      const auto row = root->item_Manager->GetItemBaseData(_itemid);
      if (row && row->type == Data_String::type_equip) piecesGranted_ += _num;
    }
    return;
  }
  switch (_itemid) {
    case Data_String::type_Gold:
      if (sRoot_InitRoot::money) sRoot_InitRoot::money->Add_Gold(_num, false);
      break;
    case Data_String::type_Gem:
      if (sRoot_InitRoot::money) sRoot_InitRoot::money->Add_Gem(_num, false);
      break;
    case Data_String::type_TalentPoint:
      if (root && root->talent_manager) {
        root->talent_manager->ResidueTalentPoint += _num;
        root->talent_manager->Save_Talent_BaseData();
      }
      break;
    case Data_String::type_Exp:
      if (root && root->player_manager && root->player_manager->player_LevelManager)
        root->player_manager->player_LevelManager->upLevel(_num);
      break;
    // For this code the amount is the id of the drop to run, not a count.
    case Data_String::type_rnddrop:
      // Runs completely, with its own draws, before the next group.
      Drop_Item(_num);
      break;
    default:
      // type_Point and every unlisted code grant nothing.
      break;
  }
}
