/*
 * Fills the gem-pack screen from the store catalogue and pays out finished purchases. OnCreate
 * attaches the gift logic, finds the list node and builds the cells; each cell's purchase button
 * later calls AddGem with the product bought. AddGem reads the amount from the product description
 * through GemCount, changes the balance in the save record, then tells the game and requests a
 * save.
 */
#include "rewards/cPanel_Recharge.h"

#include <charconv>
#include <climits>
#include <string>

#include "core/Data_String.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/PurchaseButton.h"
#include "core/ISoundView.h"
#include "rewards/sGift_Logic.h"
#include "core/IGameDataChange.h"
#include "save/sRoot_SaveManager.h"
#include "platform/Templates.h"

void cPanel_Recharge::OnCreate() {
  IPanel::OnCreate();
  platform::Node* view = View();
  if (!view) return;
  if (!view->GetComponent<sGift_Logic>()) view->AddComponent<sGift_Logic>();
  Buttons();
  if (platform::Node* payList = view->Find("PayList")) PayList = payList->Ref();
  InitPayGemItem();
}

void cPanel_Recharge::InitPayGemItem() {
  platform::Node* payList = PayList.get();
  if (!payList) return;
  // Counts the cells made, not the products seen: a skipped product does not advance it, so the
  // icons stay consecutive. If the second product has no store id, the third one gets icon 1.
  int i = 0;
  for (const platform::Product& product : platform::Purchasing::Products()) {
    // At most six packs; a product the store cannot sell uses no icon.
    if (product.storeIds.empty() || i > 5) continue;
    platform::Node* cell = platform::Templates::Instantiate(path, payList);
    if (!cell) return;
    Image_gemItem = cell->Ref();
    platform::Node* blue = cell->Find("Image_Tag_Bule");
    platform::Node* red = cell->Find("Image_Tag_Red");
    Image_Tag_Bule = blue ? blue->Ref() : platform::NodeRef();
    Image_Tag_Red = red ? red->Ref() : platform::NodeRef();
    // Hidden on every new cell first; only the cells with i 2 and 4 show it again below.
    if (red) red->SetActive(false);
    cell->SetName(product.id);
    if (platform::Node* gem = cell->Find("Image_gem"))
      if (auto* image = gem->GetComponent<platform::Image>())
        image->SetSprite("UI/Recharge/set_icon_gem_" + std::to_string(i));
    auto* buy = cell->GetComponent<platform::PurchaseButton>();
    if (!buy) buy = cell->AddComponent<platform::PurchaseButton>();
    buy->productId = product.id;
    buy->titleLabel = "Text_gemNum";
    buy->priceLabel = "Text_price";
    // Captures nothing, as AddGem is static and works on the save record alone. The 0 selects the
    // branch that reads the amount from the description.
    buy->onPurchaseComplete = [](const platform::Product& bought) { AddGem(&bought, 0); };
    buy->Refresh();
    if ((i == 2 || i == 4) && red) red->SetActive(true);
    i += 1;
  }
}

// Trims spaces and tabs at both ends, then accepts digits only: " 500 " gives 500, while "500
// gems", "-5", "1,000" and a blank text give no value.
std::optional<int> cPanel_Recharge::GemCount(std::string_view description) {
  while (!description.empty() && (description.front() == ' ' || description.front() == '\t')) description.remove_prefix(1);
  while (!description.empty() && (description.back() == ' ' || description.back() == '\t')) description.remove_suffix(1);
  if (description.empty()) return std::nullopt;
  for (char c : description)
    if (c < '0' || c > '9') return std::nullopt;
  int value = 0;
  // The digits are already checked, so what can still fail here is the range: 2147483648 does not
  // fit an int and gives no value.
  const auto [end, error] = std::from_chars(description.data(), description.data() + description.size(), value);
  if (error != std::errc() || end != description.data() + description.size()) return std::nullopt;
  return value;
}

void cPanel_Recharge::AddGem(const platform::Product* Product, int _GemNum) {
  if (!sRoot_SaveManager::instance) return;
  Save_Data& record = *sRoot_SaveManager::instance->cDataSave;
  // Saturating: a balance at the int limit stays there.
  const auto credit = [&record](int gems) {
    // Added in long long so that the sum cannot overflow before it is clamped: 2147483000 + 1000
    // is 2147484000 and is stored as 2147483647.
    const long long sum = static_cast<long long>(record.GemNum) + gems;
    record.GemNum = sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : static_cast<int>(sum));
  };
  if (!Product) {
    if (_GemNum != 0) credit(_GemNum);
  } else if (_GemNum >= 0) {
    const std::optional<int> gems = GemCount(Product->description);
    if (!gems) {
      platform::Log::Error("AddGem>>" + Product->id + ": the description \"" + Product->description +
                           "\" is not a gem count, nothing credited");
      // Leaves before the redraw and the save, since the balance has not changed.
      return;
    }
    if (ISoundView::instance) ISoundView::instance->AudioPlay_AtPoint("Gem");
    credit(*gems);
  }
  if (IGameDataChange::instance) IGameDataChange::instance->RaiseGameDataChange(Data_String::type_Gem);
  sRoot_SaveManager::instance->Save_SaveData();
}
