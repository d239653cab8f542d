#pragma once
// Runs drops: a drop row's groups are drawn by weight and granted (gold, gems,
// talent points, experience, items, a further drop), or all added as
// permanent attribute bonuses, by the row's kind.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "items/DropData.h"
#include "items/Item_DropBaseData.h"

class Item_DropManager {
 public:
  // The drops of a treasure card and of a boss kill.
  static constexpr int Treasure_DropId = 900000;
  static constexpr int Boss_DropId = 900500;

  // Rows by drop id; groups by drop id, then group number 1..10.
  std::map<int, std::shared_ptr<Item_DropBaseData>> basedata_dropList;
  std::map<int, std::map<int, std::shared_ptr<DropData>>> data_dropList;

  // Nested drops deeper than this are a data error (a chain that never ends).
  static constexpr int MaxDropDepth = 16;

  Item_DropManager();

  // Null when "drop_type" has no row for the id (the lookup logs it).
  std::shared_ptr<Item_DropBaseData> Get_ItemDropBaseData(int _dropid);
  // Runs the drop; for a draw, what it granted (item id -> count, summed).
  std::map<int, int> Drop_Item(int _dropid);
  // Grants the drawn group numbers of the row, in the order drawn.
  std::map<int, int> Add_DropItem(const std::vector<int>& _dropitem,
                                  const std::shared_ptr<Item_DropBaseData>& _item_DropBaseData);
  // Group numbers 1..10 and their weights; the groups are kept by drop id on first use.
  std::pair<std::vector<int>, std::vector<int>> DropBaseData_TO_List(
      const std::shared_ptr<Item_DropBaseData>& _item_DropBaseData);

  // Equipment pieces granted by drops since start-up, nested drops included:
  // what a fight's drop found is the change of this across it.
  long long Pieces_Granted() const { return piecesGranted_; }

 private:
  void Grant(int _itemid, int _num);

  // Drops being run, outermost first: a drop met again here is a cycle.
  std::vector<int> runningDrops_;
  long long piecesGranted_ = 0;
};
