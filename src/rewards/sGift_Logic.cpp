/*
 * Shows the newbie gift and grants it when its purchase completes. Awake runs Create_Gift, which
 * calls Init_Gift to find the nodes, wire the price button and set the item list, then draws the
 * item cells. The NewBieGiftIsBuy flag in the save ties the two ends together: AddGift sets it
 * with the grant, and Create_Gift reads it to show the button as already used.
 */
#include "rewards/sGift_Logic.h"

#include "core/ISoundView.h"
#include "core/sRoot_InitRoot.h"
#include "items/Item_Manager.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/PurchaseButton.h"
#include "rewards/Reward_Style.h"
#include "rewards/cAnalytics_Event.h"
#include "save/sRoot_SaveManager.h"

#include "items/sItem_Logic.h"

sGift_Logic* sGift_Logic::instance = nullptr;

sGift_Logic::~sGift_Logic() {
  if (instance == this) instance = nullptr;
}

void sGift_Logic::Awake() {
  instance = this;
  gift_list.clear();
  Create_Gift();
}

void sGift_Logic::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void sGift_Logic::Init_Gift() {
  platform::Node* self = node();
  platform::Node* listNode = self->Find("GiftCell/GiftList");
  platform::Node* buttonNode = self->Find("GiftCell/Button_Price");
  list = listNode ? listNode->Ref() : platform::NodeRef();
  button = buttonNode ? buttonNode->Ref() : platform::NodeRef();
  if (buttonNode) {
    auto* buy = buttonNode->GetComponent<platform::PurchaseButton>();
    if (!buy) buy = buttonNode->AddComponent<platform::PurchaseButton>();
    buy->priceLabel = "Text_Upgrade";
    buy->onPurchaseComplete = [this](const platform::Product& bought) { AddGift(&bought); };
    // Called last, once the label name and the callback are set.
    buy->Refresh();
  }
  // The whole gift card answers a tap as its price pill does, while it can be bought.
  if (platform::Node* card = self->Find("GiftCell"); card && buttonNode && !card->GetComponent<platform::Button>()) {
    // The listener holds a reference to the node and resolves it at each tap, so a price button
    // that is gone by then is simply ignored.
    platform::NodeRef price = buttonNode->Ref();
    card->AddComponent<platform::Button>()->AddListener([price] {
      platform::Node* n = price.get();
      auto* b = n ? n->GetComponent<platform::Button>() : nullptr;
      if (b && b->interactable) b->Click();
    });
  }
  // Assigned as a whole rather than appended, so running this again does not double the gift.
  gift_list = {{101033, 1}, {100008, 1}, {100032, 1}, {100033, 1}, {100035, 1}};
}

void sGift_Logic::Create_Gift() {
  // Must come first: it sets the list node, the button and the item list used below.
  Init_Gift();
  platform::Node* listNode = list.get();
  const auto items = sRoot_InitRoot::instance ? sRoot_InitRoot::instance->item_Manager : nullptr;
  if (listNode && items && sItem_Logic::instance)
    for (const auto& [id, count] : gift_list)
      sItem_Logic::instance->Instantiate_ItemCell(items->Create_Item_Data(id, count), listNode, false);
  // Covers a gift bought in an earlier session; one bought now is handled in AddGift.
  if (sRoot_SaveManager::instance && sRoot_SaveManager::instance->cDataSave->NewBieGiftIsBuy == 1) Disable_Button();
}

void sGift_Logic::AddGift(const platform::Product* Product) {
  if (!Product) {
    platform::Log::Info("gift null!");
  } else if (sRoot_SaveManager::instance && sRoot_SaveManager::instance->cDataSave->NewBieGiftIsBuy == 0) {
    platform::Log::Info("gift!");
    if (sRoot_InitRoot::instance && sRoot_InitRoot::instance->item_Manager)
      for (const auto& [id, count] : gift_list) sRoot_InitRoot::instance->item_Manager->AddItem(id, count, nullptr);
    if (ISoundView::instance) ISoundView::instance->AudioPlay_AtPoint("Quest");
    // Set before Save_SaveData below, so the save requested there already carries it.
    sRoot_SaveManager::instance->cDataSave->NewBieGiftIsBuy = 1;
    Disable_Button();
  }
  if (sRoot_SaveManager::instance) sRoot_SaveManager::instance->Save_SaveData();
  if (sRoot_InitRoot::instance && sRoot_InitRoot::instance->cAnalytics_Event)
    sRoot_InitRoot::instance->cAnalytics_Event->LogEvent_NowBieGift();
}

void sGift_Logic::Disable_Button() {
  // Resolved from the reference Init_Gift stored; without the button there is nothing to change.
  platform::Node* buttonNode = button.get();
  if (!buttonNode) return;
  reward_style::Show_Disabled(buttonNode);
  // Bought once and for good: the pill says so instead of a greyed price.
  if (platform::Node* label = buttonNode->Find("Text_Upgrade"))
    if (auto* text = label->GetComponent<platform::Label>()) text->text = "OWNED";
  buttonNode->SetAsFirstSibling();
}
