/*
 * Draws the shop's current stock and carries out purchases from it. Init_ShopList rebuilds the
 * cells from Shop_Manager's Dic_NowShop and writes two things back into each offer: its item data
 * and a reference to its cell. ShowBuyTips passes that item data to the detail panel, and
 * Buy_ShopItem uses the cell reference to mark the offer sold out without a rebuild. The view is
 * reachable both as sShop_Logic::instance and as IShopView::instance.
 */
#include "rewards/sShop_Logic.h"

#include <string>

#include "core/Data_String.h"
#include "core/UI_StringData.h"
#include "core/sRoot_InitRoot.h"
#include "items/Item_Data.h"
#include "items/Item_Manager.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "core/IMsgTipView.h"
#include "rewards/Shop_Data.h"
#include "rewards/Shop_Manager.h"
#include "ui/Tool.h"
#include "ui/UI_Manager.h"
#include "platform/Templates.h"

#include "items/sItem_Logic.h"

sShop_Logic* sShop_Logic::instance = nullptr;

sShop_Logic::~sShop_Logic() {
  if (instance == this) instance = nullptr;
  // The two pointers are checked separately, as another view may have taken over either one.
  if (IShopView::instance == this) IShopView::instance = nullptr;
}

void sShop_Logic::Awake() {
  instance = this;
  // Lets code that knows only IShopView ask for a rebuild of the list.
  IShopView::instance = this;
  Find_Parts();
}

void sShop_Logic::Find_Parts() {
  // Each part is looked up only while it is unset, so a repeated call costs little and keeps what
  // was found.
  if (!ShopList)
    if (platform::Node* list = node()->FindByName("ShopList")) ShopList = list->Ref();
  // A borrowed pointer: the root's smart pointer keeps the ownership.
  if (!shop_manager && sRoot_InitRoot::instance) shop_manager = sRoot_InitRoot::instance->shop_manager.get();
}

void sShop_Logic::OnDestroy() {
  if (instance == this) instance = nullptr;
  if (IShopView::instance == this) IShopView::instance = nullptr;
}

void sShop_Logic::Init_ShopList() {
  // The old cells go before any of the early returns below, so without a stock the list ends up
  // empty rather than out of date. A reference whose node is already gone is skipped.
  for (const platform::NodeRef& cell : cells)
    if (platform::Node* n = cell.get()) platform::Destroy(n);
  cells.clear();
  Find_Parts();
  platform::Node* list = ShopList.get();
  if (!list || !shop_manager || !shop_manager->Dic_NowShop) return;
  Item_Manager* items = sRoot_InitRoot::instance ? sRoot_InitRoot::instance->item_Manager.get() : nullptr;
  for (const auto& [id, offer] : *shop_manager->Dic_NowShop) {
    if (!offer || !offer->shop_basedata) continue;
    platform::Node* cell = platform::Templates::Instantiate(path, list);
    if (!cell) return;
    // Replaces the reference to the cell destroyed above, so Buy_ShopItem marks the cell now on
    // screen.
    offer->node_ShopCell = cell->Ref();
    cells.push_back(cell->Ref());
    // The cell is named after the offer's key in Dic_NowShop, the id ShowBuyTips looks up.
    cell->SetName(std::to_string(id));
    const Shop_BaseData& row = *offer->shop_basedata;
    if (platform::Node* price = cell->Find("Status_Gold/Text_Gold"))
      if (auto* label = price->GetComponent<platform::Label>()) label->text = Tool::NumToKMBT(row.costvalue, 1);
    if (platform::Node* icon = cell->Find("Status_Gold/Icon"))
      if (auto* image = icon->GetComponent<platform::Image>()) {
        // The currency type is also the number of its picture in the item icon folder.
        image->SetSprite(std::string(UI_StringData::Res_ItemPath) + std::to_string(row.costtype));
        // The coin's colour says the currency when the picture is missing.
        if (row.costtype == Data_String::type_Gem) image->style.fill = platform::Color::FromHex("#4DB3F0FF").value_or(image->style.fill);
      }
    if (items) {
      // Kept on the offer and not just drawn, since ShowBuyTips shows this same record.
      offer->item_data = items->Create_Item_Data(row.itemid, row.sellnum);
      if (offer->item_data) offer->item_data->serialid = row.itemid;
    }
    if (offer->item_data && sItem_Logic::instance)
      if (platform::Node* holder = cell->Find("ShopItemCell"))
        if (platform::Node* itemCell = sItem_Logic::instance->Instantiate_ItemCell(offer->item_data, holder, false))
          itemCell->SetLocalPosition({0.0f, 38.0f, 0.0f});
    // isSell 0 is the sold-out state, so an offer bought earlier is still marked after a rebuild.
    if (platform::Node* soldOut = cell->Find("Image_SellOut")) soldOut->SetActive(offer->isSell == 0);
  }
}

void sShop_Logic::ShowBuyTips(int _id) {
  if (!shop_manager || !shop_manager->Dic_NowShop || !sRoot_InitRoot::instance ||
      !sRoot_InitRoot::instance->ui_manager)
    return;
  // Uses find, since indexing the map with an unknown id would add an empty offer to the stock.
  const auto offer = shop_manager->Dic_NowShop->find(_id);
  if (offer == shop_manager->Dic_NowShop->end() || !offer->second) return;
  sRoot_InitRoot::instance->ui_manager->Show_ItemTips(UI_StringData::Panel_ItemTips, offer->second->item_data,
                                                      UI_StringData::tyep_ShopCellTips, offer->second);
}

void sShop_Logic::Buy_ShopItem(const std::shared_ptr<Shop_Data>& shop_Data) {
  if (!shop_Data || !shop_manager) return;
  // Only a result of 1 is a purchase; any other falls through to the error toast.
  if (shop_manager->Buy_ShopItem(shop_Data->shop_basedata) == 1) {
    // The purchase stands even when the cell is gone by now; only the marking is skipped.
    if (platform::Node* cell = shop_Data->node_ShopCell.get()) {
      if (platform::Node* soldOut = cell->Find("Image_SellOut")) soldOut->SetActive(true);
      if (platform::Node* price = cell->Find("Status_Gold")) price->SetActive(false);
    }
    return;
  }
  if (IMsgTipView::instance) IMsgTipView::instance->Create_DefaultToast(1, Data_String::TipType_Error, "");
}
