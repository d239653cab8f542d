/*
 * Builds the shop panel and passes its taps on. OnCreate attaches sShop_Logic, which makes the
 * offer cells, and routes cell taps to its ShowBuyTips. Entering the panel writes the countdown,
 * and the refresh button asks Shop_Manager for a new stock.
 */
#include "rewards/cPanel_Shop.h"

#include <string>

#include "core/Data_String.h"
#include "core/IMsgTipView.h"
#include "core/sRoot_InitRoot.h"
#include "platform/Node.h"
#include "rewards/Shop_Manager.h"
#include "rewards/TimeController.h"
#include "rewards/sShop_Logic.h"
#include "ui/UIEvent.h"
#include "ui/UI_Manager.h"
#include "ui/View_Kit.h"

namespace {
using ui::SetText;

}  // namespace

void cPanel_Shop::OnCreate() {
  IPanel::OnCreate();
  platform::Node* view = View();
  if (!view) return;
  if (!uitool) uitool = std::make_shared<UI_Tool>(view);
  shop_logic = uitool->GetOrAddComponent<sShop_Logic>();
  if (auto* routing = uitool->GetOrAddComponent<UIEvent>())
    routing->onShopCell = [](int id) {
      // The instance is looked up at the tap, not captured, so a tap without a live shop view does
      // nothing.
      if (sShop_Logic::instance) sShop_Logic::instance->ShowBuyTips(id);
    };
  Buttons();
  Bind_Button("Button_Back", [this] { Button_Back(); });
  Bind_Button("Button_Refresh", [this] { Button_Refresh(); });
  if (platform::Node* dic = view->FindByName("Text_Dic")) Text_Dic = dic->Ref();
  if (platform::Node* gold = view->FindByName("Text_Gold")) Text_Gold = gold->Ref();
  // Shows the same constant that names the refresh price, so the label needs no edit when it
  // changes.
  SetText(Text_Gold, std::to_string(Data_String::ShopRefreshGem));
  if (shop_logic) shop_logic->Init_ShopList();
}

void cPanel_Shop::OnEner() {
  IPanel::OnEner();
  Re_Time();
}

void cPanel_Shop::Re_Time() {
  std::string label = ui::Text(5);
  SetText(Text_Dic, label + TimeController::DifferTimeSpan_IsDay(TimeController::NowTimeZero_TimeStamp()));
}

void cPanel_Shop::Button_Back() {
  if (ui_manager) ui_manager->HideUILv2(name);
}

void cPanel_Shop::Button_Refresh() {
  if (!sRoot_InitRoot::instance || !sRoot_InitRoot::instance->shop_manager) return;
  // Only a result of 0 brings up the toast; the panel does not redraw the list itself after any
  // result.
  if (sRoot_InitRoot::instance->shop_manager->Refresh_ShopList() == 0 && IMsgTipView::instance)
    IMsgTipView::instance->Create_DefaultToast(1, Data_String::TipType_Default, "");
}
