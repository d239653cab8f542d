/*
 * Turns scene nodes into the roles, names and states that a screen reader speaks. Install() hands
 * Describe() to the semantic layer, and Describe() then rewrites one item at a time in place.
 * Items that arrive without a role are matched as dialogs, status messages, the volume slider or
 * plain text, and leave early; the others are controls, told apart by tag, name or neighbouring
 * nodes. For item, shop and talent cells the helpers read a number from a node's name and look it
 * up in the managers of sRoot_InitRoot::instance, falling back on labels or a general word when
 * nothing is found.
 */
#include "app/Screen_Semantics.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "battle/sBattleCard_Logic.h"
#include "core/sRoot_InitRoot.h"
#include "items/Item_BaseData.h"
#include "items/Item_Manager.h"
#include "platform/Node.h"
#include "platform/Semantics.h"
#include "rewards/Shop_BaseData.h"
#include "rewards/Shop_Manager.h"
#include "talents/Talent_Manager.h"
#include "ui/Tool.h"

namespace {

using platform::Node;
using platform::SemanticItem;
using platform::Semantics;

std::string TextAt(const Node* node, std::string_view path) { return Semantics::TextAt(node, path); }
bool ShownAt(const Node* node, std::string_view path) { return Semantics::ShownAt(node, path); }
void Join(std::string& out, const std::string& part) { Semantics::Join(out, part); }

// "0/40" as it is said.
std::string OutOf(const std::string& text) {
  const auto slash = text.find('/');
  if (slash == std::string::npos) return text;
  return text.substr(0, slash) + " of " + text.substr(slash + 1);
}

// The whole text must be a number: "12" gives 12, while "", "12a", "+5" and values too big for an
// int give nothing. This is how a node name is told to be an id.
std::optional<int> NumberOf(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The names alone do not make a dialog; Describe() also asks IsPanelRoot(), so a node of the same
// name deeper in a panel is passed over.
constexpr std::array<std::string_view, 8> kDialogs = {"Panel_Tips",      "Panel_ItemTips",    "Panel_AttTips",
                                                      "Panel_TalentTips", "Panel_UpgradeTips", "Panel_Shop",
                                                      "Panel_Daily",     "Panel_Settings"};

bool IsPanelRoot(const Node* node) {
  const Node* parent = node->Parent();
  // Searching backwards from position 0 can match only at the start, so this tests for the prefix
  // "UI_".
  return parent && (parent->Name().rfind("UI_", 0) == 0 || parent->Name() == "Panel_Castle");
}

std::string TitleOf(const Node* dialog) {
  // The order matters, because the first path with text wins. Both spellings of the title node are
  // listed since names are matched by case.
  for (const char* path : {"Card/Text_Title", "Card/Text_title", "Card/Text_Dic", "Text_Title", "Text_title",
                           "Text_Confirm"}) {
    std::string title = TextAt(dialog, path);
    if (!title.empty()) return title;
  }
  // The first label of the panel that says anything.
  const std::string all = platform::Semantics::LabelsOf(dialog);
  // Without a comma the search gives npos, and the substring is then the whole text; "Shop, Gold"
  // would give "Shop".
  return all.substr(0, all.find(", "));
}

void DescribeItemCell(SemanticItem& item) {
  const Node* cell = item.node;
  std::string said;
  const auto serial = NumberOf(cell->Name());
  auto* root = sRoot_InitRoot::instance;
  Item_Manager* items = root ? root->item_Manager.get() : nullptr;
  if (serial && items) {
    // The cell's node name is the item's serial id. Both the carried and the equipped lists are
    // searched, since the cell may show either.
    for (const auto& list : {items->Player_itemList, items->Player_equipList}) {
      if (!list) continue;
      for (const auto& [key, data] : *list) {
        (void)key;
        if (data && data->serialid == *serial && data->item_basedata) said = data->item_basedata->name;
      }
    }
  }
  Join(said, TextAt(cell, "Text_Itemlv"));
  Join(said, TextAt(cell, "Text_sLv"));
  const std::string count = TextAt(cell, "Text_Num");
  if (!count.empty()) Join(said, "count " + count);
  // An empty slot keeps whatever its labels say after the words "Empty slot", so a slot with a
  // label still tells what it is for.
  if (cell->Tag() == "EquipEmptyCell") said = "Empty slot" + (said.empty() ? "" : ", " + said);
  // With nothing found, the name the item came with is left as it was.
  if (!said.empty()) item.name = said;
}

void DescribeShopCell(SemanticItem& item) {
  // The item is the tapped part inside an offer, so the id is read from the parent's name, not
  // from the node's own.
  const Node* offer = item.node->Parent();
  auto* root = sRoot_InitRoot::instance;
  Shop_Manager* shop = root ? root->shop_manager.get() : nullptr;
  const auto id = offer ? NumberOf(offer->Name()) : std::nullopt;
  std::string said;
  if (id && shop && shop->Dic_NowShop) {
    const auto it = shop->Dic_NowShop->find(*id);
    if (it != shop->Dic_NowShop->end() && it->second) {
      const Shop_Data& data = *it->second;
      if (data.item_data && data.item_data->item_basedata) said = data.item_data->item_basedata->name;
      if (data.shop_basedata) {
        // The amount is spoken only above one: a sellnum of 5 adds " x5", and 1 adds nothing.
        if (data.shop_basedata->sellnum > 1) said += " x" + std::to_string(data.shop_basedata->sellnum);
        const int type = data.shop_basedata->costtype;
        // Cost type 2 is spoken as gems and every other type as gold, so a new currency needs a
        // case of its own here.
        said += " for " + Tool::NumToKMBT(data.shop_basedata->costvalue, 1) + (type == 2 ? " gems" : " gold");
      }
    }
  }
  if (said.empty()) said = "Offer";
  if (ShownAt(offer, "Image_SellOut")) {
    said += ", sold out";
    item.disabled = true;
  }
  item.name = said;
}

void DescribeTalentCell(SemanticItem& item, const Node* cell) {
  const auto id = NumberOf(cell->Name());
  auto* root = sRoot_InitRoot::instance;
  Talent_Manager* talents = root ? root->talent_manager.get() : nullptr;
  std::string said;
  if (id && talents) {
    const auto it = talents->data_talentList.find(*id);
    if (it != talents->data_talentList.end() && it->second) said = it->second->name;
  }
  if (said.empty()) said = "Talent";
  // A label of "0/40" is spoken as "level 0 of 40".
  Join(said, "level " + OutOf(TextAt(cell, "Text_point")));
  if (ShownAt(cell, "Image_CanAdd")) Join(said, "can be raised");
  item.name = said;
}

// The board position (1..9) a card stands on, when it stands on one.
std::string BoardKey(const Node* card) {
  // The card and the board positions are children of the same node, so the position is found by
  // distance and not by parentage.
  const Node* board = card->Parent();
  if (!board) return "";
  const platform::Vec3 at = card->LocalPosition();
  for (const Node* spot : board->Children()) {
    if (spot->Tag() != "BattleMonsterPos") continue;
    const platform::Vec3 p = spot->LocalPosition();
    // Both axes must be less than 40 units apart: with equal y, a card at x 130 belongs to a spot
    // at 100, but one at 140 does not. A card between spots gets an empty key.
    if (std::abs(p.x - at.x) < 40.0f && std::abs(p.y - at.y) < 40.0f) return spot->Name();
  }
  return "";
}

}  // namespace

void Screen_Semantics::Describe(SemanticItem& item) {
  const Node* node = item.node;
  const std::string& name = node->Name();
  const Node* parent = node->Parent();

  // Nodes without a role are settled in this block and leave at its end, whether or not a name
  // matched, so the control rules below never see them.
  if (item.role.empty()) {
    if (std::find(kDialogs.begin(), kDialogs.end(), name) != kDialogs.end() && IsPanelRoot(node)) {
      item.role = "dialog";
      item.name = TitleOf(node);
      item.description = TextAt(node, "Card/Text_content");
    } else if (name == "Panel_Confirm") {
      item.role = "dialog";
      item.name = TitleOf(node);
    } else if (name == "Panel_Toast" || name == "Banner_LevelUp") {
      item.role = "status";
      item.name = platform::Semantics::LabelsOf(node);
    } else if (name == "Text_Volume" && parent) {
      // The volume's two buttons are one slider to a screen reader.
      const std::string shown = platform::Semantics::LabelsOf(node);
      item.role = "slider";
      item.name = "Volume";
      // Takes what follows the first space, so "Volume 70%" gives "70%", which atoi reads as 70.
      // Without a space npos + 1 wraps to 0 and the whole text is kept.
      item.value = shown.substr(shown.find(' ') + 1);
      item.number = static_cast<float>(std::atoi(item.value.c_str()));
      item.maximum = 100.0f;
      const Node* up = parent->Find("Button_VolumeUp");
      const Node* down = parent->Find("Button_VolumeDown");
      // The slider is worked through the ids of the two buttons beside it; 0 stands for a button
      // that was not found.
      item.increase = up ? up->Id() : 0;
      item.decrease = down ? down->Id() : 0;
    } else if (name == "Text_DungeonDic" || name == "Text_DungeonDicMax") {
      item.role = "text";
      item.name = platform::Semantics::LabelsOf(node);
    } else if (parent && parent->Name() == "TopBar" && name.rfind("Status_", 0) == 0) {
      static const std::array<std::pair<std::string_view, std::string_view>, 3> kCounters = {
          {{"Status_Gold", "Gold"}, {"Status_Gem", "Gems"}, {"Status_Talent", "Talent points"}}};
      for (const auto& [node_name, said] : kCounters)
        if (name == node_name) {
          item.role = "text";
          // Dropping the six letters of "Status" leaves the suffix, so "Status_Gold" reads its
          // number from the child "Text_Gold".
          item.name = std::string(said) + " " + TextAt(node, "Text" + name.substr(6));
        }
    }
    return;
  }

  // Controls.
  if (node->Tag() == "ItemCell" || node->Tag() == "EquipCell" || node->Tag() == "EquipEmptyCell") {
    // Only the inventory routes taps to item cells; elsewhere they are pictures of a reward.
    const Node* up = parent;
    while (up && up->Name() != "Panel_Item") up = up->Parent();
    if (!up) {
      item.role.clear();
      return;
    }
    DescribeItemCell(item);
  } else if (node->Tag() == "ShopCell") {
    DescribeShopCell(item);
  } else if (node->Tag() == "DailyCell") {
    if (ShownAt(node, "Image_Received")) Join(item.name, "received");
    item.selected = ShownAt(node, "Image_Select");
  } else if (name == "Button_Click" && parent && parent->Find("Text_MonsterName")) {
    // Battle cards and talents both name their button Button_Click, so the label beside it decides
    // which rule applies: Text_MonsterName here, Text_point in the next one.
    item.name = sBattleCard_Logic::Spoken_Name(parent);
    item.key = BoardKey(parent);
    // Cards under the same parent share its id as their group, and the key tells their places
    // apart within it.
    if (parent->Parent()) item.group = parent->Parent()->Id();
  } else if (name == "Button_Click" && parent && parent->Find("Text_point")) {
    DescribeTalentCell(item, parent);
  } else if (parent && parent->Name() == "ComButtonList") {
    item.role = "tab";
    item.name = TextAt(node, "Text");
    item.selected = ShownAt(node, "Image_Select");
  } else if (name.rfind("Tab_", 0) == 0 && parent) {
    item.role = "tab";
    // A tab is selected when its page is shown: "Tab_Bag" looks for "Page_Bag" under the same
    // parent.
    item.selected = ShownAt(parent, "Page_" + name.substr(4));
  } else if (name == "Button_Back" && (item.name == "X" || item.name.empty())) {
    // Only an empty label or a bare "X" is replaced; a back button with words of its own keeps
    // them.
    item.name = "Close";
  } else if (name == "Button_Price" && parent && parent->Name() == "GiftCell") {
    item.name = "Buy the newbie gift, " + item.name;
  } else if (name == "Button_SpellSkill") {
    item.name = ShownAt(parent, "Image_Cool") ? "Hero skill, cooling down" : "Hero skill";
  } else if (name == "Button_VolumeDown") {
    // Kept beside the slider: a touch screen reader steps with these.
    item.name = "Volume down";
  } else if (name == "Button_VolumeUp") {
    item.name = "Volume up";
  } else if (name == "Button_Settings") {
    item.name = "Settings";
  }

  // "Sound: On" is a switch named "Sound".
  const auto colon = item.name.rfind(": ");
  if (item.role == "button" && colon != std::string::npos) {
    // Two characters are skipped, the colon and the space. In "Sound: On" the colon is at 5, so
    // the state is "On" and the name is cut to its first 5 letters. Any other ending, such as
    // "Language: English", stays a plain button.
    const std::string state = item.name.substr(colon + 2);
    if (state == "On" || state == "Off") {
      item.role = "switch";
      item.checked = state == "On" ? 1 : 0;
      item.name.resize(colon);
    }
  }
}

void Screen_Semantics::Install() {
  // GameBoot::Begin() calls this at every start, a restart included. Clearing first keeps
  // Describe() from being registered twice, and also removes any describer added earlier.
  platform::Semantics::ClearDescribers();
  platform::Semantics::AddDescriber(&Screen_Semantics::Describe);
}
