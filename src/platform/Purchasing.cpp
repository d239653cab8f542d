/*
 * Simulates a store around one shared state: the parsed catalogue, at most one waiting purchase
 * and the ids completed so far. A request looks its product up, then either completes inside the
 * call or, when requests are held, waits for Answer. Both routes to a finished purchase end in
 * Complete, which records the id and runs the callback. The catalogue is parsed lazily, whenever
 * the resource revision differs from the stored one.
 */
#include "platform/Purchasing.h"

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/JsonFields.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace platform {
namespace {

constexpr const char* kCatalog = "IAP/ProductCatalog";

struct Waiting {
  Product product;
  Purchasing::Completion onComplete;
};

struct PurchasingState {
  std::vector<Product> products;
  unsigned revision = 0;
  std::optional<Waiting> pending;
  std::vector<std::string> completed;
#ifdef GAME_WEB
  bool hold = true;
#else
  bool hold = false;
#endif
  // Registered once, on first use; capturing this is valid because the only instance is the
  // function static in State(). A reset drops a waiting purchase without running its callback and
  // keeps the catalogue.
  PurchasingState() {
    Engine::AddResetHook([this] {
      pending.reset();
      completed.clear();
#ifdef GAME_WEB
      hold = true;
#else
      hold = false;
#endif
    });
  }
};

PurchasingState& State() {
  static PurchasingState state;
  return state;
}

void LoadCatalog(PurchasingState& s) {
  // Stored before parsing, so a missing or broken catalogue is not parsed and logged again until
  // the revision changes.
  s.revision = Resources::Revision();
  s.products.clear();
  const auto text = Resources::LoadText(kCatalog);
  if (!text) {
    Log::Warning(std::string("purchasing: no product catalogue at ") + kCatalog);
    return;
  }
  const nlohmann::json doc = JsonFields::Parse(*text);
  const std::string file = std::string(kCatalog) + ".json";
  const nlohmann::json* list = doc.is_object() ? JsonFields::Find(doc, "products") : nullptr;
  if (!list || !list->is_array()) {
    Log::Error(file + " at \"/products\": the catalogue needs an array of products");
    return;
  }
  for (std::size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& entry = (*list)[i];
    // The quote stays open for the messages to close: the third entry gives "/products/2" or
    // "/products/2/title".
    const std::string at = file + " at \"/products/" + std::to_string(i);
    Product p;
    if (!entry.is_object() || !JsonFields::Read(entry, "id", p.id) || p.id.empty()) {
      Log::Error(at + "\": a product needs an id");
      continue;
    }
    // From here on a bad field is only logged and the product is still added; only a bad id drops
    // the entry.
    if (!JsonFields::Read(entry, "title", p.title)) Log::Error(at + "/title\": must be a string");
    if (!JsonFields::Read(entry, "description", p.description)) Log::Error(at + "/description\": must be a string");
    if (!JsonFields::Read(entry, "price", p.price)) Log::Error(at + "/price\": must be a string");
    if (const auto* ids = JsonFields::Find(entry, "storeIds")) {
      if (!ids->is_object()) Log::Error(at + "/storeIds\": must be an object of store ids");
      else
        for (auto it = ids->begin(); it != ids->end(); ++it)
          if (it.value().is_string() && !it.value().get<std::string>().empty())
            p.storeIds.emplace(it.key(), it.value().get<std::string>());
    }
    s.products.push_back(std::move(p));
  }
}

void Complete(Waiting waiting) {
  // Recorded before the callback, which therefore already finds this purchase in Completed().
  State().completed.push_back(waiting.product.id);
  Log::Info("purchase complete: " + waiting.product.id);
  if (waiting.onComplete) waiting.onComplete(waiting.product);
}

}  // namespace

const std::vector<Product>& Purchasing::Products() {
  PurchasingState& s = State();
  if (s.revision != Resources::Revision()) LoadCatalog(s);
  return s.products;
}

// The pointer leads into the catalogue vector and is good only until the next reload.
const Product* Purchasing::Find(std::string_view productId) {
  for (const Product& p : Products())
    if (p.id == productId) return &p;
  return nullptr;
}

bool Purchasing::Request(std::string_view productId, Completion onComplete) {
  const Product* product = Find(productId);
  if (!product) {
    Log::Error("purchase: unknown product \"" + std::string(productId) + "\"");
    return false;
  }
  PurchasingState& s = State();
  if (s.pending) {
    Log::Warning("purchase: \"" + s.pending->product.id + "\" is still waiting for an answer");
    return false;
  }
  // Copies the product, since a reload may replace the catalogue while the purchase waits.
  Waiting waiting{*product, std::move(onComplete)};
  if (s.hold) {
    s.pending = std::move(waiting);
    return true;
  }
  Complete(std::move(waiting));
  return true;
}

std::optional<Product> Purchasing::Pending() {
  const auto& pending = State().pending;
  if (!pending) return std::nullopt;
  return pending->product;
}

void Purchasing::Answer(bool confirmed) {
  PurchasingState& s = State();
  if (!s.pending) return;
  // Taken out first: the completion may start the next purchase.
  Waiting waiting = std::move(*s.pending);
  // Moving the value out leaves the optional engaged, so without this reset Request would still
  // refuse a new purchase.
  s.pending.reset();
  if (confirmed) Complete(std::move(waiting));
  else Log::Info("purchase cancelled: " + waiting.product.id);
}

// Affects later requests only; one already waiting still needs its Answer.
void Purchasing::SetHoldRequests(bool hold) { State().hold = hold; }

const std::vector<std::string>& Purchasing::Completed() { return State().completed; }

}  // namespace platform
