#pragma once
// The shop list on the shop panel: one cell per offer of the stock with its
// price, item and sold-out mark; opens an offer's detail and buys it.
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/NodeRef.h"
#include "rewards/IShopView.h"

struct Shop_Data;
class Shop_Manager;

class sShop_Logic : public platform::Behaviour, public IShopView {
 public:
  static sShop_Logic* instance;

  std::string path = "Prefabs/UI/ShopCell";
  // "ShopList" under the panel.
  platform::NodeRef ShopList;
  std::vector<platform::NodeRef> cells;
  Shop_Manager* shop_manager = nullptr;

  ~sShop_Logic() override;
  void Awake() override;
  void OnDestroy() override;

  // Destroys the cells made before and makes one per offer of the stock.
  void Init_ShopList() override;
  // The item detail panel for offer _id, in shop mode.
  void ShowBuyTips(int _id);
  // Buys the offer and marks its cell sold out; a refusal shows the error toast.
  void Buy_ShopItem(const std::shared_ptr<Shop_Data>& shop_Data);

 private:
  // The list node and the manager; safe to call again (the view may be built before it wakes).
  void Find_Parts();
};
