#pragma once
// The shop list as the shop rules see it: rebuilt after every draw. The shop
// view registers itself in `instance` while it exists.
class IShopView {
 public:
  virtual ~IShopView() = default;
  // (Re)builds the cells from the current stock.
  virtual void Init_ShopList() = 0;

  static IShopView* instance;
};
