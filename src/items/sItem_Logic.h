#pragma once
// The inventory view: keeps the bag grid and the equipped cells in step with
// the bag's change reports, shows the grant toasts, makes item cells for any
// list that shows items, fills the attribute lists of the item panels, wraps
// slot strengthening for them and opens the award tips for item lists.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "items/IItemView.h"
#include "items/Item_Data.h"
#include "items/item_strengthenData.h"
#include "platform/Behaviour.h"
#include "platform/NodeRef.h"
#include "core/IAwardView.h"

namespace platform {
class Node;
class ScrollRect;
class ContentSizeFitter;
}  // namespace platform

class sItem_Logic : public platform::Behaviour, public IItemView, public IAwardView {
 public:
  static sItem_Logic* instance;

  std::string path = "Prefabs/UI/ItemCell";
  // The bag's scroll view (this node), its content, viewport and the content's size fitter.
  platform::ScrollRect* scrollRect = nullptr;
  platform::NodeRef content;
  platform::NodeRef viewport;
  platform::ContentSizeFitter* contentSizeFitter = nullptr;

  std::map<int, platform::NodeRef> ItemGridList;  // serial -> bag cell
  std::map<int, platform::NodeRef> EquipPosList;  // slot -> slot node
  std::map<int, platform::NodeRef> EquipList;     // slot -> cell of the worn piece
  // Cells the bag's background holds before the content has to grow.
  int ItemBgCellNum = 23;
  int NowBgCellNum = 0;
  int nowTap = 0;

  ~sItem_Logic() override;
  void Awake() override;
  void OnDestroy() override;
  // Finds the scroll parts and registers the view; safe to call again.
  void Init();

  void Create_IitmGrid(const std::shared_ptr<std::map<int, std::shared_ptr<Item_Data>>>& _Player_itemList);
  void Creat_EquipedList(const std::shared_ptr<std::map<int, std::shared_ptr<Item_Data>>>& _Player_equipList);
  platform::Node* Instantiate_ItemCell(const std::shared_ptr<Item_Data>& _Item_Data, platform::Node* Ptransform,
                                       bool isEuqit);
  void Set_ItemData(platform::Node* _ItemGo, const std::shared_ptr<Item_Data>& _item_Data, bool _IsEquit);

  // IItemView
  void Update_AddItem(const std::shared_ptr<Item_Data>& _Item_Data, int _num, int isinit) override;
  void Update_ItemData(const std::shared_ptr<Item_Data>& _Item_Data, int _num, int addordel) override;
  void Update_DeleteItem(const std::shared_ptr<Item_Data>& _Item_Data) override;
  void Update_EquipList(const std::shared_ptr<Item_Data>& _item_data) override;
  void TakeOff_EquipList(const std::shared_ptr<Item_Data>& _item_data) override;

  void Update_Grid();
  void SetContentPos();
  void Update_PlayerStrengthenLvText(int pos, platform::Node* _EquipGo = nullptr);

  void Show_AttList(const std::shared_ptr<Item_Data>& _item_Data, platform::Node* Item_AttList, int _TipType);
  void Show_RndAttList(const std::shared_ptr<Item_Data>& _item_Data, platform::Node* Item_RndAttList, int _TipType);
  void Show_TotalAttList(platform::Node* _TotalAttList);
  static int PercentToColor(float Percent);

  std::string Get_UpgradeLev(int _Pos);
  std::shared_ptr<item_strengthenData> Upgrade_Strengthen(int _Pos);
  int Get_UpgradeTotalratio(int _pos);
  std::string Get_UpgradeCost(int _pos);

  // IAwardView
  void AwardTips(int itemId, int num, const std::string& Str) override;
  void AwardTips(const std::vector<std::pair<int, int>>& itemlist, const std::string& Str) override;
  void AwardTips(const std::map<int, int>& itemlist, const std::string& Str);

  // Whether the bag content's size fitter is switched on.
  bool IsFitterOn() const;

  // Names of the attribute and slot enumerations as the panels show them.
  static std::string AttributeName(int index);
  // A bag piece against what its slot holds: each attribute the swap changes,
  // its base value and the change to the hero's totals, marked better
  // (green, +) or worse (red, -). Returns the changes, by attribute.
  std::vector<int> Show_CompareList(const std::shared_ptr<Item_Data>& _item_Data, platform::Node* Item_AttList);
  // "+15" in green, "-15" in red, "=" muted.
  static std::string Change_Text(std::int64_t delta);
  static std::string EquipPosName(int pos);

 private:
  void SetFitterOn(bool on);
  void NotifyChanged(const std::shared_ptr<Item_Data>& record);
  void GrantToast(const std::shared_ptr<Item_Data>& record, int num);
  void OpenAwardTips(const std::vector<std::shared_ptr<Item_Data>>& list, const std::string& Str);

  bool initialised_ = false;
  // The fitter's own axes, kept while it is switched off.
  bool fitWidth_ = false;
  bool fitHeight_ = true;
};
