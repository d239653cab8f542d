/*
 * Links a Button's click to a store request and the product's texts to labels. Awake hooks up the
 * listener and fills the labels, and OnDestroy removes the listener.
 */
#include "platform/PurchaseButton.h"

#include <nlohmann/json.hpp>

#include "platform/Button.h"
#include "platform/JsonFields.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Node.h"

namespace platform {
namespace {
void SetText(Node* self, const std::string& path, const std::string& text) {
  if (path.empty()) return;
  // A path that finds no node, or a node without a label, is passed over silently.
  Node* n = self->Find(path);
  Label* label = n ? n->GetComponent<Label>() : nullptr;
  if (label) label->text = text;
}
}  // namespace

void PurchaseButton::Awake() {
  Button* button = node()->GetComponent<Button>();
  if (!button) button = node()->AddComponent<Button>();
  listener_ = button->AddListener([this] { Purchase(); });
  Refresh();
}

void PurchaseButton::OnDestroy() {
  if (Button* button = node()->GetComponent<Button>()) button->RemoveListener(listener_);
}

void PurchaseButton::Refresh() {
  if (!node() || productId.empty()) return;
  const Product* product = Purchasing::Find(productId);
  // An unknown product leaves the labels as they were; a later Refresh can fill them.
  if (!product) return;
  SetText(node(), titleLabel, product->title);
  SetText(node(), priceLabel, product->price);
}

void PurchaseButton::Purchase() {
  Button* button = node()->GetComponent<Button>();
  // Purchase is public, so it can be called without a click and has to check the button itself.
  if (button && !button->interactable) return;
  // The answer may come after this view is gone; then nobody is told.
  NodeRef self = node()->Ref();
  Purchasing::Request(productId, [self, this](const Product& product) {
    // The handle is tested first, because this may no longer be valid once the node is gone.
    if (self && onPurchaseComplete) onPurchaseComplete(product);
  });
}

void PurchaseButton::ReadProperties(const nlohmann::json& p) {
  JsonFields::Read(p, "productId", productId);
  JsonFields::Read(p, "titleLabel", titleLabel);
  JsonFields::Read(p, "priceLabel", priceLabel);
}

}  // namespace platform
