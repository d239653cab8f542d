#pragma once
// Buys one product when its node's button is clicked, and shows the
// product's title and price in two labels found by path below the node.
// The Button on the same node is used (one is added when there is none).
#include <functional>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Purchasing.h"

namespace platform {

class PurchaseButton : public Behaviour {
 public:
  std::string productId;
  std::string titleLabel;  // path below this node; empty = none
  std::string priceLabel;
  std::function<void(const Product&)> onPurchaseComplete;

  // Writes the product's title and price into the labels.
  void Refresh();
  // What a click does: asks the store, if the button is interactable.
  void Purchase();

  void Awake() override;
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& properties) override;

 private:
  int listener_ = 0;
};

}  // namespace platform
