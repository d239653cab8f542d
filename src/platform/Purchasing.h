#pragma once
// The in-app store, simulated: a product catalogue read from
// "IAP/ProductCatalog" and purchase requests. There is no payment provider.
// Natively a request completes at once (tests may hold it); on the web it
// waits until the front end has asked the player and answers.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Product {
  std::string id;
  std::map<std::string, std::string> storeIds;  // store name -> id in that store
  std::string title;
  std::string description;
  std::string price;
};

class Purchasing {
 public:
  using Completion = std::function<void(const Product&)>;

  // Valid products in catalogue order (an entry without an id is left out,
  // logged). Read again when the resources change.
  static const std::vector<Product>& Products();
  static const Product* Find(std::string_view productId);

  // Asks to buy. False (logged) for an unknown product or while another
  // purchase waits for its answer. onComplete runs once the purchase is
  // confirmed, never when it is cancelled.
  static bool Request(std::string_view productId, Completion onComplete);
  // The purchase waiting for the player's answer.
  static std::optional<Product> Pending();
  // Completes (true) or cancels (false) the waiting purchase.
  static void Answer(bool confirmed);

  // Tests: keep native requests waiting for Answer, as the web does.
  static void SetHoldRequests(bool hold);
  // Ids of the completed purchases since the last engine reset.
  static const std::vector<std::string>& Completed();
};

}  // namespace platform
