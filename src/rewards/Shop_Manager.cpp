/*
 * Keeps the item shop's stock: which offers are open to the hero, which are drawn, and which are
 * already sold. Init_ShopData builds the pool of candidates from the table, and Rnd_ShopList draws
 * from it, stamps the day, saves and rebuilds the view. First start, daily refresh and paid
 * refresh all go through that one draw. A purchase is checked and paid in Buy_ShopItem, then
 * granted, marked sold and saved in Buy_Item. The stock map is shared with the save record, so
 * changes to it show up there at once.
 */
#include "rewards/Shop_Manager.h"

#include <cstdint>
#include <string>

#include "core/Data_GetValue.h"
#include "core/Data_String.h"
#include "core/sRoot_ConfigManger.h"
#include "core/sRoot_InitRoot.h"
#include "items/Item_Manager.h"
#include "player/Player_LevelManager.h"
#include "player/Player_Manager.h"
#include "core/IAwardView.h"
#include "rewards/IShopView.h"
#include "rewards/TimeController.h"
#include "save/Money.h"
#include "save/sRoot_SaveManager.h"
#include "ui/View_Kit.h"

namespace {

// Prefers the live level, then the saved one, and falls back to 1 when neither manager exists.
int HeroLevel() {
  if (sRoot_InitRoot::instance && sRoot_InitRoot::instance->player_manager &&
      sRoot_InitRoot::instance->player_manager->player_LevelManager)
    return sRoot_InitRoot::instance->player_manager->player_LevelManager->nowLevel;
  return sRoot_SaveManager::instance ? sRoot_SaveManager::instance->cDataSave->PlayerLevel : 1;
}

}  // namespace

// The order matters: a draw needs the candidate pool, Init_ShopList needs to know whether a stock
// was loaded, and Refresh_Daily needs the loaded stamp.
Shop_Manager::Shop_Manager() {
  randomcontroller = std::make_shared<RandomController>();
  Init_ShopData();
  Load_ShopListData();
  Init_ShopList();
  Refresh_Daily();
}

void Shop_Manager::Init_ShopData() {
  id_ShopList.clear();
  weights_ShopList.clear();
  data_LimitshopList.clear();
  if (!sRoot_ConfigManger::instance) return;
  const int rows = sRoot_ConfigManger::instance->Get_CsvMaxRow(Data_String::shop_type);
  const int level = HeroLevel();
  // Ids run from 1 to rows - 1, so a row count of 21 gives offers 1 to 20.
  for (int id = 1; id <= rows - 1; ++id) {
    const std::shared_ptr<Shop_BaseData> row = Get_ShopBaseData(id);
    if (level < row->playerlevel) continue;
    auto offer = std::make_shared<Shop_Data>();
    offer->isSell = 1;
    offer->shop_basedata = row;
    data_LimitshopList[id] = offer;
    // Id and weight are appended together because the draw pairs the two lists by index.
    id_ShopList.push_back(id);
    weights_ShopList.push_back(row->rndvalue);
  }
}

void Shop_Manager::Rnd_ShopList() {
  // The draw comes before the pool is rebuilt, so it uses the ids and weights of the previous
  // build.
  const std::vector<int> drawn =
      randomcontroller->ControllerRandomExtract(id_ShopList, weights_ShopList, Data_String::ShopSellNum);
  if (!Dic_NowShop) Dic_NowShop = std::make_shared<std::map<int, std::shared_ptr<Shop_Data>>>();
  // Empties the map in place, so the save record that shares it sees the new stock too.
  Dic_NowShop->clear();
  // Fresh records, so every offer of a new stock is available.
  if (!drawn.empty()) Init_ShopData();
  for (int id : drawn) {
    const auto offer = data_LimitshopList.find(id);
    // The pool has been rebuilt since the draw, so an id missing from it is skipped rather than
    // stored as a null offer.
    if (offer != data_LimitshopList.end()) (*Dic_NowShop)[id] = offer->second;
  }
  // Has to be set before the save below, or the record would keep the previous draw's day.
  ShopRefreshTime = TimeController::NowTimeZero_TimeStamp();
  Save_ShopListData();
  Updata_ShopItem();
}

void Shop_Manager::Load_ShopListData() {
  if (!sRoot_SaveManager::instance) return;
  const Save_Data& record = *sRoot_SaveManager::instance->cDataSave;
  Dic_NowShop = record.Dic_NowShop;
  ShopRefreshTime = record.ShopRefreshTime;
}

void Shop_Manager::Save_ShopListData() {
  if (!sRoot_SaveManager::instance) return;
  Save_Data& record = *sRoot_SaveManager::instance->cDataSave;
  record.Dic_NowShop = Dic_NowShop;
  record.ShopRefreshTime = ShopRefreshTime;
  sRoot_SaveManager::instance->Save_SaveData();
}

void Shop_Manager::Init_ShopList() {
  // Only a null stock counts as none; an existing but empty map is kept.
  if (Dic_NowShop) return;
  Dic_NowShop = std::make_shared<std::map<int, std::shared_ptr<Shop_Data>>>();
  Rnd_ShopList();
}

void Shop_Manager::Refresh_Daily() {
  if (ShopRefreshTime == 0) {
    Rnd_ShopList();
    return;
  }
  // Either of these two answers causes one new draw; any other keeps the loaded stock.
  const std::string passed = TimeController::DifferTimeSpan_IsDay(ShopRefreshTime);
  if (passed == "1" || passed == "7") Rnd_ShopList();
}

void Shop_Manager::Updata_ShopItem() {
  if (IShopView::instance) IShopView::instance->Init_ShopList();
}

std::shared_ptr<Shop_BaseData> Shop_Manager::Get_ShopBaseData(int _id, std::shared_ptr<Shop_BaseData> _shop_basedata) {
  if (!_shop_basedata) _shop_basedata = std::make_shared<Shop_BaseData>();
  return Data_GetValue::GetTableData_To_Class(_id, Data_String::shop_type, data_AllshopList, _shop_basedata)[_id];
}

int Shop_Manager::Refresh_ShopList() {
  const std::shared_ptr<Money>& money = sRoot_InitRoot::money;
  if (!money || !money->Condition_Gem(Data_String::ShopRefreshGem)) return 0;
  // The gems are taken before the draw, so the save request inside Rnd_ShopList follows the
  // charge.
  money->Subtract_Gem(Data_String::ShopRefreshGem);
  Rnd_ShopList();
  return 1;
}

int Shop_Manager::Buy_ShopItem(const std::shared_ptr<Shop_BaseData>& _shop_basedata) {
  const std::shared_ptr<Money>& money = sRoot_InitRoot::money;
  if (!_shop_basedata || !money || !Dic_NowShop) return 0;
  // An offer that is not in the stock (an older draw's) cannot be bought.
  const auto offer = Dic_NowShop->find(_shop_basedata->id);
  const bool onSale = offer != Dic_NowShop->end() && offer->second && offer->second->isSell == 1;
  if (_shop_basedata->costtype == Data_String::type_Gem) {
    // Funds and availability are both tested before anything is subtracted, so a refusal costs
    // nothing: with a price of 50 and 40 gems held, the result is 0 and the 40 stay.
    if (!money->Condition_Gem(_shop_basedata->costvalue) || !onSale) return 0;
    money->Subtract_Gem(_shop_basedata->costvalue);
  } else if (_shop_basedata->costtype == Data_String::type_Gold) {
    if (!money->Condition_Gold(_shop_basedata->costvalue) || !onSale) return 0;
    money->Subtract_Gold(_shop_basedata->costvalue);
  } else {
    return 0;
  }
  return Buy_Item(_shop_basedata);
}

// Expects the price to be paid already and Dic_NowShop to be non-null; it checks neither, so
// Buy_ShopItem has to come first.
int Shop_Manager::Buy_Item(const std::shared_ptr<Shop_BaseData>& _shop_basedata) {
  if (sRoot_InitRoot::instance && sRoot_InitRoot::instance->item_Manager)
    sRoot_InitRoot::instance->item_Manager->AddItem(_shop_basedata->itemid, _shop_basedata->sellnum, nullptr);
  const auto offer = Dic_NowShop->find(_shop_basedata->id);
  // Must precede the save below, so that a restart does not put the offer back on sale.
  if (offer != Dic_NowShop->end() && offer->second) offer->second->isSell = 0;
  if (IAwardView::instance) {
    const std::string title = ui::Text(23);
    IAwardView::instance->AwardTips(_shop_basedata->itemid, _shop_basedata->sellnum, title);
  }
  Save_ShopListData();
  return 1;
}
