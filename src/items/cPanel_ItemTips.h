#pragma once
// The detail of one item with the actions that fit where it was tapped: a
// bag piece (equip, sell), a worn piece (take off, strengthen once or five
// times), a usable item (use), a shop offer (buy) or a shown-only item. Made
// anew for every show and destroyed after its hide.
#include <memory>
#include <string>

#include "platform/NodeRef.h"
#include "ui/IPanel.h"

struct Shop_Data;

class cPanel_ItemTips : public IPanel {
 public:
  int Pos = 0;
  std::shared_ptr<Shop_Data> Now_Shop_Data;
  platform::NodeRef ItemCell;
  platform::NodeRef Button_Outside;

  platform::NodeRef Item_CellIcon, Text_Pos, Text_ItemName, Text_Level, Text_Score;
  platform::NodeRef Item_Dic, Text_Dic;
  platform::NodeRef Status_Gold, Text_Gold;
  platform::NodeRef Status_sellPrice, Text_sellPrice;
  platform::NodeRef Item_ItemInfo, Item_EquipInfo, Item_ShopInfo, Item_NormalInfo;
  platform::NodeRef ItemCellPos, Item_AttList, Item_RndAttList;
  platform::NodeRef Text_ShopPrice, Icon;

  void OnCreate() override;
  // The base entry, then in front of everything else on the tips layer.
  void OnEner() override;
  // The base exit, then the item's cell goes.
  void OnExit() override;
  void ShowItemTips(std::shared_ptr<::Item_Data> _item_Data, int _TipType,
                    std::shared_ptr<Shop_Data> shop_Data) override;

  void Button_Back();
  void Button_Equip();
  void Button_TakeOff();
  void Button_Upgrade();
  void Button_UpgradeX5();
  void Button_Buy();
  void Button_Use();
  void Button_Sell();
  void Updata_UpgradeValue();
  // "SCORE 120  +15 vs worn": the piece's score and how it stands against the slot's.
  static std::string Score_Compare(const ::Item_Data& piece);

 private:
  void Hide();
  // The four action groups and the level text, in that order.
  void Groups(bool item, bool equip, bool shop, bool normal, bool level);
  std::string LevelText() const;
};
