/*
 * Fills a details panel for one item and forwards its buttons to the managers that act.
 * ShowItemTips does the layout: it puts a display cell in the panel, picks the action group from
 * the tip type, then fills either the equipment fields or the description. Pos, set there for
 * equipment, ties the panel to a slot, and the strengthen buttons, cost and level text read it.
 * Equip, take off, sell, use and buy close the panel after the call, while the strengthen buttons
 * keep it open and refresh it.
 */
#include "items/cPanel_ItemTips.h"

#include <string>

#include "core/Data_String.h"
#include "core/UI_StringData.h"
#include "core/sRoot_InitRoot.h"
#include "items/Item_Manager.h"
#include "items/sItem_Logic.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "rewards/Shop_Data.h"
#include "ui/Tool.h"
#include "ui/UI_Manager.h"
#include "rewards/sShop_Logic.h"
#include "ui/View_Kit.h"

namespace {
using ui::RefOf;
using ui::SetActive;
using ui::SetText;

Item_Manager* Items() {
  return sRoot_InitRoot::instance ? sRoot_InitRoot::instance->item_Manager.get() : nullptr;
}

}  // namespace

void cPanel_ItemTips::OnCreate() {
  IPanel::OnCreate();
  // The panel goes away on exit, so state such as Pos and Now_Shop_Data does not carry over to the
  // next show.
  IsOnExitDestroy = true;
  if (!uitool) return;
  const UI_Tool& t = *uitool;
  Item_CellIcon = RefOf(t.FindChildNode("Item_CellIcon"));
  Text_Pos = RefOf(t.FindChildNode("Text_Pos"));
  Text_ItemName = RefOf(t.FindChildNode("Text_ItemName"));
  Text_Level = RefOf(t.FindChildNode("Text_Level"));
  Text_Score = RefOf(t.FindChildNode("Text_Score"));
  Item_Dic = RefOf(t.FindChildNode("Item_Dic"));
  Text_Dic = RefOf(t.FindChildNode("Text_Dic"));
  Status_Gold = RefOf(t.FindChildNode("Status_Gold"));
  Text_Gold = RefOf(t.FindChildNode("Text_Gold"));
  Status_sellPrice = RefOf(t.FindChildNode("Status_sellPrice"));
  Text_sellPrice = RefOf(t.FindChildNode("Text_sellPrice"));
  Item_ItemInfo = RefOf(t.FindChildNode("Item_ItemInfo"));
  Item_EquipInfo = RefOf(t.FindChildNode("Item_EquipInfo"));
  Item_ShopInfo = RefOf(t.FindChildNode("Item_ShopInfo"));
  Item_NormalInfo = RefOf(t.FindChildNode("Item_NormalInfo"));
  ItemCellPos = RefOf(t.FindChildNode("ItemCellPos"));
  Item_AttList = RefOf(t.FindChildNode("Item_AttList"));
  Item_RndAttList = RefOf(t.FindChildNode("Item_RndAttList"));
  if (platform::Node* shop = Item_ShopInfo.get()) {
    Text_ShopPrice = RefOf(t.FindChildNode("Text_ShopPrice", shop));
    Icon = RefOf(t.FindChildNode("Icon", shop));
  }
  On_Button("Button_Back", [this] { Button_Back(); });
  // A tap on the dimmed area closes details that only inform; a purchase
  // still needs its own buttons.
  Button_Outside = RefOf(t.FindChildNode("Button_Outside"));
  On_Button("Button_Outside", [this] { Button_Back(); });
  On_Button("Button_Equip", [this] { Button_Equip(); });
  On_Button("Button_TakeOff", [this] { Button_TakeOff(); });
  On_Button("Button_Upgrade", [this] { Button_Upgrade(); });
  On_Button("Button_UpgradeX5", [this] { Button_UpgradeX5(); });
  On_Button("Button_Buy", [this] { Button_Buy(); });
  On_Button("Button_Use", [this] { Button_Use(); });
  On_Button("Button_Sell", [this] { Button_Sell(); });
}

void cPanel_ItemTips::OnEner() {
  IPanel::OnEner();
  if (platform::Node* view = View()) view->SetAsLastSibling();
}

// The cell is made at run time by ShowItemTips, so it is destroyed here by hand, and the reset
// leaves no reference to it.
void cPanel_ItemTips::OnExit() {
  IPanel::OnExit();
  if (platform::Node* cell = ItemCell.get()) platform::Destroy(cell);
  ItemCell.reset();
}

void cPanel_ItemTips::ShowItemTips(std::shared_ptr<::Item_Data> _item_Data, int _TipType,
                                   std::shared_ptr<Shop_Data> shop_Data) {
  // Without a record or its table row nothing on the panel changes, since all that follows reads
  // the row.
  if (!_item_Data || !_item_Data->item_basedata) return;
  const Item_BaseData& row = *_item_Data->item_basedata;
  sItem_Logic* logic = sItem_Logic::instance;

  SetText(Text_ItemName, Tool::ChangeColor(row.quality, row.name));
  if (platform::Node* old = ItemCell.get()) platform::Destroy(old);
  ItemCell.reset();
  // Passing false hides the cell's own strengthen level, also for a worn piece; Text_Level shows
  // the level instead.
  if (logic)
    if (platform::Node* cell = logic->Instantiate_ItemCell(_item_Data, ItemCellPos.get(), false)) {
      cell->SetLocalPosition({0.0f, 0.0f, 0.0f});
      // Shown here, not a bag cell: a tap on it must not open another panel.
      cell->SetTag("Untagged");
      ItemCell = cell->Ref();
    }

  SetActive(Button_Outside, _TipType != UI_StringData::tyep_ShopCellTips);
  // A type outside these four leaves the groups as they were. The last flag shows the level text,
  // which is on for a worn piece only.
  switch (_TipType) {
    case UI_StringData::type_ItemCellTips:
      Groups(true, false, false, false, false);
      SetText(Text_sellPrice, Tool::NumToKMBT(row.sell, 1));
      break;
    case UI_StringData::type_EquipCellTips:
      Groups(false, true, false, false, true);
      break;
    case UI_StringData::tyep_ShopCellTips:
      Groups(false, false, true, false, false);
      // Kept for Button_Buy, which passes the offer on to the shop.
      Now_Shop_Data = shop_Data;
      if (shop_Data && shop_Data->shop_basedata) {
        SetText(Text_ShopPrice, Tool::Format_Group(shop_Data->shop_basedata->costvalue));
        if (platform::Node* icon = Icon.get())
          if (auto* image = icon->GetComponent<platform::Image>())
            image->SetSprite(std::string(UI_StringData::Res_ItemPath) +
                             std::to_string(shop_Data->shop_basedata->costtype));
      }
      break;
    case UI_StringData::type_NormalItemCellTips:
      Groups(false, false, false, false, false);
      break;
    default:
      break;
  }

  // Shop offers and shown-only items get no actions, which also keeps their random affixes hidden.
  const bool actions = _TipType != UI_StringData::tyep_ShopCellTips && _TipType != UI_StringData::type_NormalItemCellTips;
  if (row.type == Data_String::type_equip) {
    // Must be set before LevelText and the cost lookup below, which find the slot through Pos.
    Pos = row.pos;
    SetActive(Item_Dic, false);
    SetText(Text_Score, "SCORE " + std::to_string(_item_Data->score));
    SetText(Text_Level, LevelText());
    SetActive(Item_AttList, true);
    if (logic) logic->Show_AttList(_item_Data, Item_AttList.get(), _TipType);
    // A piece in the bag is weighed against the one its slot holds.
    if (_TipType == UI_StringData::type_ItemCellTips && logic) {
      // Runs after Show_AttList and rewrites the same rows: it adds the change and may reveal a
      // row that was hidden for a zero base value.
      logic->Show_CompareList(_item_Data, Item_AttList.get());
      SetText(Text_Score, Score_Compare(*_item_Data));
    }
    SetActive(Item_RndAttList, actions);
    if (actions && logic) logic->Show_RndAttList(_item_Data, Item_RndAttList.get(), _TipType);
    SetText(Text_Pos, sItem_Logic::EquipPosName(Pos));
    if (logic) SetText(Text_Gold, logic->Get_UpgradeCost(Pos));
  } else {
    SetText(Text_Score, "");
    SetText(Text_Level, "");
    SetText(Text_Pos, "");
    SetActive(Item_AttList, false);
    SetActive(Item_RndAttList, false);
    SetActive(Item_Dic, true);
    SetText(Text_Dic, row.describe);
    // Overrides what Groups chose for a bag item: the bag group goes off, and the use group
    // appears when isuse is 1.
    SetActive(Item_ItemInfo, false);
    if (actions) SetActive(Item_NormalInfo, row.isuse == 1);
  }
}

void cPanel_ItemTips::Groups(bool item, bool equip, bool shop, bool normal, bool level) {
  SetActive(Item_ItemInfo, item);
  SetActive(Item_EquipInfo, equip);
  SetActive(Item_ShopInfo, shop);
  SetActive(Item_NormalInfo, normal);
  SetActive(Text_Level, level);
}

void cPanel_ItemTips::Hide() {
  if (ui_manager) ui_manager->HideTips(name);
}

void cPanel_ItemTips::Button_Back() { Hide(); }

void cPanel_ItemTips::Button_Equip() {
  if (Item_Manager* items = Items()) items->EquipItem(Item_Data);
  Hide();
}

void cPanel_ItemTips::Button_TakeOff() {
  if (Item_Manager* items = Items()) items->TakeoffItem(Item_Data);
  Hide();
}

void cPanel_ItemTips::Button_Sell() {
  if (Item_Manager* items = Items()) items->Sell_Item(Item_Data, 1);
  Hide();
}

void cPanel_ItemTips::Button_Use() {
  if (Item_Manager* items = Items()) items->Use_Item(Item_Data, 1);
  Hide();
}

void cPanel_ItemTips::Button_Buy() {
  if (sShop_Logic::instance && Now_Shop_Data) sShop_Logic::instance->Buy_ShopItem(Now_Shop_Data);
  Hide();
}

// The slot is strengthened, not the piece. Rows and texts are redrawn whether or not the upgrade
// succeeded; after a refusal they simply show the current values again.
void cPanel_ItemTips::Button_Upgrade() {
  sItem_Logic* logic = sItem_Logic::instance;
  if (!logic) return;
  logic->Upgrade_Strengthen(Pos);
  if (Item_Data) logic->Show_AttList(Item_Data, Item_AttList.get(), UI_StringData::type_EquipCellTips);
  Updata_UpgradeValue();
}

void cPanel_ItemTips::Button_UpgradeX5() {
  // Every attempt is made, also after a refusal.
  for (int i = 0; i < 5; ++i) Button_Upgrade();
}

// No cell is passed to Update_PlayerStrengthenLvText, so it finds the worn cell by Pos and updates
// the level shown around the hero too.
void cPanel_ItemTips::Updata_UpgradeValue() {
  sItem_Logic* logic = sItem_Logic::instance;
  if (!logic) return;
  SetText(Text_Gold, logic->Get_UpgradeCost(Pos));
  SetText(Text_Level, LevelText());
  logic->Update_PlayerStrengthenLvText(Pos);
}

// With no inventory to compare with, just the score is returned. An empty slot counts as 0, so a
// score of 120 reads +120 there; against a worn piece of 150 it reads -30. The subtraction runs in
// 64 bits so two extreme scores cannot overflow.
std::string cPanel_ItemTips::Score_Compare(const ::Item_Data& piece) {
  std::string text = "SCORE " + std::to_string(piece.score);
  Item_Manager* items = Items();
  if (!items || !items->Player_equipList || !piece.item_basedata) return text;
  const auto worn = items->Player_equipList->find(piece.item_basedata->pos);
  const bool occupied = worn != items->Player_equipList->end() && worn->second;
  const std::int64_t delta = static_cast<std::int64_t>(piece.score) - (occupied ? worn->second->score : 0);
  return text + "  " + sItem_Logic::Change_Text(delta) + (occupied ? " vs worn" : " (slot empty)");
}

// The ratio is in thousandths, so times 0.1 gives percent: 125 becomes 12.5.
std::string cPanel_ItemTips::LevelText() const {
  sItem_Logic* logic = sItem_Logic::instance;
  if (!logic) return "";
  return logic->Get_UpgradeLev(Pos) + " [+" + Tool::Format_F2(logic->Get_UpgradeTotalratio(Pos) * 0.1) + "%]";
}
