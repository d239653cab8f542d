#pragma once
// The gem-pack screen: one pack cell per valid store product (at most six),
// each crediting the gem count its store description names, and the newbie
// gift (sGift_Logic) on the same view.
#include <optional>
#include <string>
#include <string_view>

#include "platform/NodeRef.h"
#include "platform/Purchasing.h"
#include "ui/IPanel.h"

class cPanel_Recharge : public IPanel {
 public:
  // The pack cell created last, with its two tags.
  platform::NodeRef Image_gemItem;
  platform::NodeRef PayList;
  platform::NodeRef Image_Tag_Bule;
  platform::NodeRef Image_Tag_Red;
  std::string path = "Prefabs/UI/Image_gemItem";

  void OnCreate() override;
  void OnEner() override { IPanel::OnEner(); }
  void OnExit() override { IPanel::OnExit(); }
  // One cell per catalogue product with a store id, icons 0..5, red tags on the third and fifth.
  void InitPayGemItem();
  // No product: adds _GemNum (when not 0). A product (with _GemNum >= 0): adds
  // the gems its description names, with the "Gem" sound. Then the gem
  // counter redraws and a save is requested. A product whose description is
  // not a gem count credits nothing, logs an error and requests nothing.
  static void AddGem(const platform::Product* Product, int _GemNum);

  // The gem count a description names: decimal digits only, within int range.
  static std::optional<int> GemCount(std::string_view description);
};
