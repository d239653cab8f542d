#pragma once
// What the inventory view is told about changes of the bag and the slots. The
// view registers itself in `instance` when it is built and clears it when it
// goes; until then the bag changes without telling anyone.
#include <memory>

struct Item_Data;

class IItemView {
 public:
  static inline IItemView* instance = nullptr;

  virtual ~IItemView() = default;

  // A new bag record; isinit 1 = building the grid (no toast).
  virtual void Update_AddItem(const std::shared_ptr<Item_Data>& _Item_Data, int _num, int isinit) = 0;
  // A changed count: addordel 1 = added (with a toast), -1 = removed.
  virtual void Update_ItemData(const std::shared_ptr<Item_Data>& _Item_Data, int _num, int addordel) = 0;
  virtual void Update_DeleteItem(const std::shared_ptr<Item_Data>& _Item_Data) = 0;
  virtual void Update_EquipList(const std::shared_ptr<Item_Data>& _item_data) = 0;
  virtual void TakeOff_EquipList(const std::shared_ptr<Item_Data>& _item_data) = 0;
};
