#pragma once
// The item shop: nine offers drawn by weight from those the hero's level has
// unlocked, each buyable once per draw. The stock lives in the save record,
// is drawn anew at the first start of a day or at once for 30 gems.
#include <map>
#include <memory>
#include <vector>

#include "items/RandomController.h"
#include "rewards/Shop_BaseData.h"
#include "rewards/Shop_Data.h"

class Shop_Manager {
 public:
  // This shop's own weighted draw.
  std::shared_ptr<RandomController> randomcontroller;
  // The current stock by offer id: the save record's Dic_NowShop itself.
  std::shared_ptr<std::map<int, std::shared_ptr<Shop_Data>>> Dic_NowShop;
  // Every offer row loaded so far.
  std::map<int, std::shared_ptr<Shop_BaseData>> data_AllshopList;
  // The offers open to the hero's level at the last Init_ShopData, each a fresh record.
  std::map<int, std::shared_ptr<Shop_Data>> data_LimitshopList;
  // Ids of the open offers in id order, and their draw weights.
  std::vector<int> id_ShopList;
  std::vector<int> weights_ShopList;
  // Stamp of local midnight of the day of the last draw; 0 = never drawn.
  int ShopRefreshTime = 0;

  // Needs the player manager: draws when nothing was saved or a day has passed.
  Shop_Manager();

  // 1 bought (items granted, offer sold out, saved); 0 refused: too little
  // gold or gems, sold out, not in the stock, or a cost type that cannot be bought.
  int Buy_ShopItem(const std::shared_ptr<Shop_BaseData>& _shop_basedata);
  // The paid draw: 1 drawn for 30 gems, 0 too few gems (nothing changes).
  int Refresh_ShopList();
  // Draws a new stock of up to nine offers, all available, and saves it. The
  // candidates are those of the previous Init_ShopData, so offers a new level
  // unlocks take part from the following draw on.
  void Rnd_ShopList();
  // Rebuilds the shop list view when it exists.
  void Updata_ShopItem();

  void Init_ShopData();
  void Load_ShopListData();
  void Save_ShopListData();
  void Init_ShopList();
  void Refresh_Daily();
  // Row `_id` from the cache, loading it into `_shop_basedata` (or a new record) on first use.
  std::shared_ptr<Shop_BaseData> Get_ShopBaseData(int _id, std::shared_ptr<Shop_BaseData> _shop_basedata = nullptr);
  int Buy_Item(const std::shared_ptr<Shop_BaseData>& _shop_basedata);
};
