#pragma once
// The newbie gift on the gem-pack screen: five fixed items, sold once. Once
// bought its button stays disabled for the life of the save.
#include <utility>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/NodeRef.h"
#include "platform/Purchasing.h"

class sGift_Logic : public platform::Behaviour {
 public:
  static sGift_Logic* instance;

  // Item id -> count, in the order they are shown and granted.
  std::vector<std::pair<int, int>> gift_list;
  // "GiftCell/GiftList" and "GiftCell/Button_Price" under this node.
  platform::NodeRef list;
  platform::NodeRef button;

  ~sGift_Logic() override;
  void Awake() override;
  void OnDestroy() override;

  void Init_Gift();
  // Lists the gift's items and disables the button when the gift was bought.
  void Create_Gift();
  // A completed gift purchase: grants the items the first time only; every
  // completion requests a save and sends the analytics event.
  void AddGift(const platform::Product* Product);

 private:
  void Disable_Button();
};
