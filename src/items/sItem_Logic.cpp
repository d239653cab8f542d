/*
 * Keeps the inventory's cells in step with the item records and fills the attribute lists that the
 * tips panels show. Init registers the object behind its static pointers and finds the scroll
 * content; the create calls then build bag cells, held by serial id in ItemGridList, and worn
 * cells, held by slot in EquipList. Later changes arrive through the update, delete and take-off
 * methods. Slot nodes must be in EquipPosList before a worn piece can appear. Levels, costs and
 * upgrades are passed on to Item_Manager, and award lists to UI_Manager.
 */
#include "items/sItem_Logic.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/Data_String.h"
#include "core/UI_StringData.h"
#include "core/sRoot_InitRoot.h"
#include "items/Item_Manager.h"
#include "platform/ContentSizeFitter.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/ScrollRect.h"
#include "platform/Templates.h"
#include "player/Attribute_Manager.h"
#include "core/IMsgTipView.h"
#include "ui/Tool.h"
#include "ui/UI_Manager.h"
#include "ui/cPanel_Tips.h"
#include "ui/sRed_Logic.h"
#include "talents/sTalent_Logic.h"
#include "ui/View_Kit.h"

sItem_Logic* sItem_Logic::instance = nullptr;

namespace {
using ui::LabelAt;
using ui::LabelOf;
using ui::SetText;

// Indexed by attribute number, the same index as attribute_basedatalist, the totals and rndAttId,
// so the order is fixed and the length must match Item_Attribute::AttributeCount.
constexpr const char* kAttributeNames[] = {"life",     "attack",   "defense",     "hitlev", "dodgelev",
                                           "critilev", "critidmg", "attackspeed", "recover"};
constexpr const char* kEquipPosNames[] = {"WEAPON", "HEAD", "BODY", "HAND", "SHOES", "RING", "NECKLACE", "RUNES"};
// The item type that gets the talent mark on its cell and refreshes the talent list when its
// records change.
constexpr int kTalentMaterial = 2;

Item_Manager* Items() {
  return sRoot_InitRoot::instance ? sRoot_InitRoot::instance->item_Manager.get() : nullptr;
}

// The first character (a whole UTF-8 sequence) of each of the last two words.
std::string Initials(const std::string& name) {
  // Gathers the first character of every word, then keeps the last two: "sword of iron" gives
  // "OI", and a single word gives one letter.
  std::vector<std::string> firsts;
  bool inWord = false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (c == ' ') {
      inWord = false;
      continue;
    }
    // Past a word's first character nothing more is taken; a UTF-8 continuation byte cannot start
    // a character, so it is skipped too.
    if (inWord || (c & 0xC0) == 0x80) continue;
    inWord = true;
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
    std::string first = name.substr(i, len);
    if (len == 1 && first[0] >= 'a' && first[0] <= 'z') first[0] = static_cast<char>(first[0] - 'a' + 'A');
    firsts.push_back(first);
  }
  std::string out;
  for (std::size_t k = firsts.size() > 2 ? firsts.size() - 2 : 0; k < firsts.size(); ++k) out += firsts[k];
  return out;
}

// Shown rows stacked under the header (child 0) in child order, so hidden
// rows leave no gap in the list.
void StackUnderHeader(platform::Node* list) {
  if (!list || list->ChildCount() < 2) return;
  const platform::Node* header = list->Child(0);
  // Positions are taken as row centres. A header at y -20 with height 40 ends at -40, so two shown
  // rows of height 30 land at -55 and -85.
  float top = header->LocalPosition().y - header->Size().y / 2.0f;
  for (int i = 1; i < list->ChildCount(); ++i) {
    platform::Node* row = list->Child(i);
    if (!row->ActiveSelf()) continue;
    platform::Vec3 p = row->LocalPosition();
    p.y = top - row->Size().y / 2.0f;
    row->SetLocalPosition(p);
    top -= row->Size().y;
  }
}

// The fitter's own switch where it has one; otherwise a fitter with no axis
// to fit leaves the size alone, which is the same as switched off.
template <typename Fitter>
bool FitterOn(const Fitter& f) {
  if constexpr (requires { f.enabled; }) return f.enabled;
  else return f.fitWidth || f.fitHeight;
}

template <typename Fitter>
void SwitchFitter(Fitter& f, bool on, bool width, bool height) {
  if constexpr (requires { f.enabled; }) {
    f.enabled = on;
  } else {
    f.fitWidth = on && width;
    f.fitHeight = on && height;
  }
}

}  // namespace

// Each pointer is cleared just when it still points here, so another object that has registered
// itself since stays in place.
sItem_Logic::~sItem_Logic() {
  if (instance == this) instance = nullptr;
  if (IItemView::instance == this) IItemView::instance = nullptr;
  if (IAwardView::instance == this) IAwardView::instance = nullptr;
}

void sItem_Logic::Awake() { Init(); }

void sItem_Logic::OnDestroy() {
  // Comes before instance is cleared, because its own test needs instance to still point here.
  if (instance == this) cPanel_Tips::MakeItemCell = nullptr;
  if (instance == this) instance = nullptr;
  if (IItemView::instance == this) IItemView::instance = nullptr;
  if (IAwardView::instance == this) IAwardView::instance = nullptr;
}

void sItem_Logic::Init() {
  instance = this;
  IItemView::instance = this;
  IAwardView::instance = this;
  // The award panel shows its items in the inventory's own cells, as pictures only.
  cPanel_Tips::MakeItemCell = [](const std::shared_ptr<Item_Data>& record, platform::Node* parent) {
    // Reads the static pointer at call time instead of capturing this, so a call after the object
    // is gone yields null.
    platform::Node* cell = instance ? instance->Instantiate_ItemCell(record, parent, false) : nullptr;
    if (cell) cell->SetTag("Untagged");
    return cell;
  };
  // A repeated Init renews the pointers but skips the binding. Reading the fitter's axes again
  // after SetFitterOn(false) could record them as off, and the fitter could then not be turned
  // back on.
  if (initialised_) return;
  initialised_ = true;
  viewport = node()->Ref();
  scrollRect = node()->GetComponent<platform::ScrollRect>();
  platform::Node* c = scrollRect ? scrollRect->Content() : node()->Find("Content");
  if (c) {
    content = c->Ref();
    contentSizeFitter = c->GetComponent<platform::ContentSizeFitter>();
  }
  if (contentSizeFitter) {
    fitWidth_ = contentSizeFitter->fitWidth;
    fitHeight_ = contentSizeFitter->fitHeight;
  }
}

void sItem_Logic::Create_IitmGrid(const std::shared_ptr<std::map<int, std::shared_ptr<Item_Data>>>& _Player_itemList) {
  // Runs while the grid is empty; a second fill over existing cells would double them.
  if (!ItemGridList.empty() || !_Player_itemList) return;
  for (const auto& [serial, record] : *_Player_itemList) {
    // Serial 0 and empty records get no cell. The last argument below marks the first fill, so no
    // gain toasts appear.
    if (serial == 0 || !record) continue;
    Update_AddItem(record, 1, 1);
  }
  SetContentPos();
}

void sItem_Logic::Creat_EquipedList(
    const std::shared_ptr<std::map<int, std::shared_ptr<Item_Data>>>& _Player_equipList) {
  if (!_Player_equipList) return;
  for (int pos = 0; pos < Data_String::EquipListMaxPos; ++pos) {
    const auto it = _Player_equipList->find(pos);
    if (it != _Player_equipList->end() && it->second) Update_EquipList(it->second);
  }
}

// Null when the record has no table row or the template gives no node, so callers test the result.
platform::Node* sItem_Logic::Instantiate_ItemCell(const std::shared_ptr<Item_Data>& _Item_Data,
                                                  platform::Node* Ptransform, bool isEuqit) {
  if (!_Item_Data || !_Item_Data->item_basedata) return nullptr;
  platform::Node* cell = platform::Templates::Instantiate(path, Ptransform);
  if (!cell) return nullptr;
  Set_ItemData(cell, _Item_Data, isEuqit);
  return cell;
}

void sItem_Logic::Set_ItemData(platform::Node* _ItemGo, const std::shared_ptr<Item_Data>& _item_Data, bool _IsEquit) {
  if (!_ItemGo || !_item_Data || !_item_Data->item_basedata) return;
  const Item_BaseData& row = *_item_Data->item_basedata;
  _ItemGo->SetName(std::to_string(_item_Data->serialid));
  SetText(_ItemGo, "Text_Num", _item_Data->overNum == 1 ? "" : Tool::NumToKMBT(_item_Data->overNum, 1));
  bool drawn = false;
  if (platform::Node* icon = _ItemGo->Find("Image_icon"))
    if (auto* image = icon->GetComponent<platform::Image>()) {
      image->SetSprite(std::string(UI_StringData::Res_ItemPath) + std::to_string(row.icon));
      // Asked after SetSprite, so a picture that could not be set falls back to the initials
      // below.
      drawn = image->HasSprite();
    }
  // Without its picture the cell still says what it holds.
  SetText(_ItemGo, "Text_Icon", drawn ? "" : Initials(row.name));
  // One frame per quality, picked by child index; a quality with no matching child leaves every
  // frame off.
  if (platform::Node* frames = _ItemGo->Find("Image_quality"))
    for (int q = 0; q < frames->ChildCount(); ++q) frames->Child(q)->SetActive(q == row.quality);
  if (platform::Node* mark = _ItemGo->Find("Image_Talent")) mark->SetActive(row.type == kTalentMaterial);
  SetText(_ItemGo, "Text_Itemlv", row.type == Data_String::type_equip ? row.grade : "");
  if (_IsEquit) {
    // The cell is passed in because Update_EquipList enters it in EquipList after this returns, so
    // a lookup by slot would miss it.
    Update_PlayerStrengthenLvText(row.pos, _ItemGo);
  } else if (platform::Node* slv = _ItemGo->Find("Text_sLv")) {
    slv->SetActive(false);
  }
}

// A nonzero isinit suppresses the gain toast; the red dot and the grid are still updated, and the
// list jumps to its top.
void sItem_Logic::Update_AddItem(const std::shared_ptr<Item_Data>& _Item_Data, int _num, int isinit) {
  if (!_Item_Data) return;
  platform::Node* cell = Instantiate_ItemCell(_Item_Data, content.get(), false);
  if (cell) ItemGridList[_Item_Data->serialid] = cell->Ref();
  if (!isinit) GrantToast(_Item_Data, _num);
  NotifyChanged(_Item_Data);
  Update_Grid();
  SetContentPos();
}

void sItem_Logic::Update_ItemData(const std::shared_ptr<Item_Data>& _Item_Data, int _num, int addordel) {
  if (!_Item_Data) return;
  const auto it = ItemGridList.find(_Item_Data->serialid);
  if (it != ItemGridList.end() && it->second)
    SetText(it->second.get(), "Text_Num", std::to_string(_Item_Data->overNum));
  if (addordel == 1) GrantToast(_Item_Data, _num);
  NotifyChanged(_Item_Data);
}

void sItem_Logic::Update_DeleteItem(const std::shared_ptr<Item_Data>& _Item_Data) {
  if (!_Item_Data) return;
  const auto it = ItemGridList.find(_Item_Data->serialid);
  if (it != ItemGridList.end()) {
    if (platform::Node* cell = it->second.get()) platform::Destroy(cell);
    ItemGridList.erase(it);
  }
  NowBgCellNum -= 1;
  Update_Grid();
  SetContentPos();
}

void sItem_Logic::Update_EquipList(const std::shared_ptr<Item_Data>& _item_data) {
  if (!_item_data || !_item_data->item_basedata) return;
  const int pos = _item_data->item_basedata->pos;
  const auto slot = EquipPosList.find(pos);
  platform::Node* slotNode = slot != EquipPosList.end() ? slot->second.get() : nullptr;
  if (!slotNode) return;
  // A cell left from an earlier piece would sit under the new one.
  const auto old = EquipList.find(pos);
  if (old != EquipList.end() && old->second) platform::Destroy(old->second.get());
  platform::Node* cell = Instantiate_ItemCell(_item_data, slotNode, true);
  if (!cell) return;
  // The tag decides how a tap is routed, and this one marks a worn piece instead of a bag cell.
  cell->SetTag(UI_StringData::Tag_EquipCell);
  cell->SetLocalPosition({0.0f, 0.0f, 0.0f});
  EquipList[pos] = cell->Ref();
  // The slot's name is for an empty slot; under a piece it would show through its corners.
  ui::SetActive(slotNode->Find("Text_SlotName"), false);
}

void sItem_Logic::TakeOff_EquipList(const std::shared_ptr<Item_Data>& _item_data) {
  if (!_item_data || !_item_data->item_basedata) return;
  const int pos = _item_data->item_basedata->pos;
  const auto it = EquipList.find(pos);
  if (it == EquipList.end()) return;
  if (platform::Node* cell = it->second.get()) platform::Destroy(cell);
  // The entry stays with an empty reference; the readers of EquipList check the node itself, so
  // the slot counts as empty.
  it->second.reset();
  if (const auto slot = EquipPosList.find(pos); slot != EquipPosList.end())
    if (platform::Node* slotNode = slot->second.get()) ui::SetActive(slotNode->Find("Text_SlotName"), true);
}

// While the count is at or below ItemBgCellNum the fitter stays off and the content keeps its own
// size. Past that the fitter sizes the content, and this method stops counting up.
void sItem_Logic::Update_Grid() {
  if (NowBgCellNum > ItemBgCellNum) {
    SetFitterOn(true);
  } else {
    SetFitterOn(false);
    NowBgCellNum += 1;
  }
}

void sItem_Logic::SetContentPos() {
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1.0f);
}

// Writes the slot's level on the given cell, or on the slot's worn cell when none is given. An
// empty slot or a position outside the strengthen array changes nothing.
void sItem_Logic::Update_PlayerStrengthenLvText(int pos, platform::Node* _EquipGo) {
  platform::Node* cell = _EquipGo;
  if (!cell) {
    const auto it = EquipList.find(pos);
    cell = it != EquipList.end() ? it->second.get() : nullptr;
  }
  if (!cell) return;
  Item_Manager* items = Items();
  if (!items || pos < 0 || pos >= static_cast<int>(items->Array_PlayerStrengthen->size())) return;
  if (platform::Node* slv = cell->Find("Text_sLv")) {
    slv->SetActive(true);
    if (auto* label = slv->GetComponent<platform::Label>())
      label->text = "+" + std::to_string((*items->Array_PlayerStrengthen)[static_cast<std::size_t>(pos)]);
  }
}

// Child 0 is the header, so attribute i sits in child i + 1, and the loop ends with whichever runs
// out first, attributes or rows. Missing values count as 0, and rows with value 0 are hidden.
void sItem_Logic::Show_AttList(const std::shared_ptr<Item_Data>& _item_Data, platform::Node* Item_AttList,
                               int _TipType) {
  if (!_item_Data || !Item_AttList) return;
  // The bonus belongs to the slot, so it is found through the piece's position even if the piece
  // is not worn. It is in thousandths.
  const int ratio = _item_Data->item_basedata ? Get_UpgradeTotalratio(_item_Data->item_basedata->pos) : 0;
  for (int i = 0; i < Item_Attribute::AttributeCount && i + 1 < Item_AttList->ChildCount(); ++i) {
    platform::Node* row = Item_AttList->Child(i + 1);
    const int value =
        i < static_cast<int>(_item_Data->attribute_basedatalist.size()) ? _item_Data->attribute_basedatalist[static_cast<std::size_t>(i)] : 0;
    if (value == 0) {
      row->SetActive(false);
      continue;
    }
    row->SetActive(true);
    if (platform::Label* name = LabelOf(row->Child(0))) name->text = AttributeName(i);
    platform::Label* text = LabelOf(row->Child(1));
    if (!text) continue;
    text->text = std::to_string(value);
    // 64 bits: a large base times the bonus must not wrap into a wrong sign.
    const std::int64_t scaled = static_cast<std::int64_t>(value) * ratio;
    // The bonus is shown once it reaches a whole point: 240 at ratio 50 gives 12000, shown as
    // 240+12, while 15 gives 750 and no bonus.
    if (_TipType == UI_StringData::type_EquipCellTips && scaled >= 1000)
      text->text = std::to_string(value) + "+" + Tool::ChangeColor(1, std::to_string(scaled / 1000));
  }
  StackUnderHeader(Item_AttList);
}

// Lists each base value with the change in the hero's total if the piece were worn, and returns
// those changes. An empty vector means an input was missing and the rows were left alone.
std::vector<int> sItem_Logic::Show_CompareList(const std::shared_ptr<Item_Data>& _item_Data, platform::Node* Item_AttList) {
  Item_Manager* items = sRoot_InitRoot::instance ? sRoot_InitRoot::instance->item_Manager.get() : nullptr;
  if (!_item_Data || !Item_AttList || !items || !items->item_attribute) return {};
  // Must hold an entry for every attribute, because the loop reads it by attribute index.
  const std::vector<int> change = items->item_attribute->Swap_Change(_item_Data);
  if (Item_AttList->ChildCount() > 0) SetText(Item_AttList->Child(0), "Text", "BASE  \u00B7  IF WORN");
  for (int i = 0; i < Item_Attribute::AttributeCount && i + 1 < Item_AttList->ChildCount(); ++i) {
    platform::Node* row = Item_AttList->Child(i + 1);
    const int value =
        i < static_cast<int>(_item_Data->attribute_basedatalist.size()) ? _item_Data->attribute_basedatalist[static_cast<std::size_t>(i)] : 0;
    const int delta = change[static_cast<std::size_t>(i)];
    // An attribute the piece lacks but whose total it changes (an affix, or
    // what the worn piece gave) is listed too.
    row->SetActive(value != 0 || delta != 0);
    if (!row->ActiveSelf()) continue;
    if (platform::Label* name = LabelOf(row->Child(0))) name->text = AttributeName(i);
    if (platform::Label* text = LabelOf(row->Child(1))) text->text = std::to_string(value) + "  " + Change_Text(delta);
  }
  StackUnderHeader(Item_AttList);
  return change;
}

// to_string writes a minus sign but no plus, so the plus is added by hand: 15 gives +15, -30 stays
// -30, and 0 becomes an equals sign.
std::string sItem_Logic::Change_Text(std::int64_t delta) {
  if (delta > 0) return "<color=#63C46FFF>+" + std::to_string(delta) + "</color>";
  if (delta < 0) return "<color=#D8473CFF>" + std::to_string(delta) + "</color>";
  return "<color=#7C705FFF>=</color>";
}

void sItem_Logic::Show_RndAttList(const std::shared_ptr<Item_Data>& _item_Data, platform::Node* Item_RndAttList,
                                  int /*_TipType*/) {
  if (!_item_Data || !Item_RndAttList) return;
  // Affix keys 0, 1, 2 map to children 1, 2, 3 below the header; a key with no affix hides its
  // row.
  for (int k = 0; k + 1 < Item_RndAttList->ChildCount(); ++k) {
    platform::Node* row = Item_RndAttList->Child(k + 1);
    const auto& affixes = _item_Data->list_RandomAtt_Data;
    // The default iterator stands in when there is no map; it is not compared, since the test
    // below checks affixes first.
    const auto it = affixes ? affixes->find(k) : Item_RndAttMap::iterator();
    if (!affixes || it == affixes->end() || !it->second) {
      row->SetActive(false);
      continue;
    }
    const Item_RndAttData& affix = *it->second;
    if (affix.rndValue == 0) continue;
    row->SetActive(true);
    std::string value = std::to_string(affix.rndValue);
    // Percent affixes are stored in tenths and cut to whole percents: 125 shows as 12%.
    if (affix.rndAttType == Data_String::type_rndPercent) value = std::to_string(affix.rndValue / 10) + "%";
    // A row without an upper bound counts as a top roll (no division by zero).
    const float percent = affix.rndMaxValue > 0
                              ? static_cast<float>(affix.rndValue) / static_cast<float>(affix.rndMaxValue) * 1000.0f
                              : 1000.0f;
    // The colour follows how close the roll came to the row's maximum: 450 of 600 gives 750, which
    // is colour 2.
    const int colour = PercentToColor(percent);
    if (platform::Label* name = LabelOf(row->Child(0))) name->text = Tool::ChangeColor(colour, AttributeName(affix.rndAttId));
    if (platform::Label* text = LabelOf(row->Child(1))) text->text = Tool::ChangeColor(colour, value);
  }
  StackUnderHeader(Item_RndAttList);
}

void sItem_Logic::Show_TotalAttList(platform::Node* _TotalAttList) {
  if (!_TotalAttList) return;
  Attribute_Manager* attributes =
      sRoot_InitRoot::instance ? sRoot_InitRoot::instance->attribute_manager.get() : nullptr;
  // Totals are recomputed before they are read; without an Attribute_Manager each row shows 0.
  if (attributes) attributes->UpdateTotal_PlayerAttribute();
  // This list has no header: attribute i sits in child i, unlike the lists above.
  for (int i = 0; i < Item_Attribute::AttributeCount && i < _TotalAttList->ChildCount(); ++i) {
    platform::Node* row = _TotalAttList->Child(i);
    row->SetActive(true);
    if (platform::Label* name = LabelOf(row->Child(0))) name->text = AttributeName(i);
    if (platform::Label* text = LabelOf(row->Child(1)))
      text->text = attributes && i < static_cast<int>(attributes->Total_GameAttribute.size())
                       ? std::to_string(attributes->Total_GameAttribute[static_cast<std::size_t>(i)])
                       : "0";
  }
}

// Maps a roll in thousandths of its maximum to colours 0 to 5: anything below 600 gives 0, 600
// gives 1, 999 gives 4, and 1000 or more gives 5.
int sItem_Logic::PercentToColor(float Percent) {
  // The negated test also sends NaN to 0, before the cast to int below.
  if (!(Percent > 500.0f)) return 0;
  // Past the top of the range (a reversed row) the best colour is the last.
  if (Percent >= 1000.0f) return 5;
  return (static_cast<int>(Percent) - 500) / 100;
}

// A position outside the array reads as level 0. The prefix must stay three characters long,
// because cPanel_UpgradeTips cuts it off by length.
std::string sItem_Logic::Get_UpgradeLev(int _Pos) {
  Item_Manager* items = Items();
  if (!items || _Pos < 0 || _Pos >= static_cast<int>(items->Array_PlayerStrengthen->size())) return "LV.0";
  return "LV." + std::to_string((*items->Array_PlayerStrengthen)[static_cast<std::size_t>(_Pos)]);
}

// Null means the upgrade did not happen, also when there is no Item_Manager. The player then gets
// an error toast, one for each refused try of a five-fold upgrade.
std::shared_ptr<item_strengthenData> sItem_Logic::Upgrade_Strengthen(int _Pos) {
  Item_Manager* items = Items();
  auto reached = items ? items->Upgrade_PlayerStrengthen(_Pos) : nullptr;
  if (!reached && IMsgTipView::instance) IMsgTipView::instance->Create_DefaultToast(1, Data_String::TipType_Error, "");
  return reached;
}

int sItem_Logic::Get_UpgradeTotalratio(int _pos) {
  Item_Manager* items = Items();
  const auto row = items ? items->Get_StrengthenData(_pos) : nullptr;
  return row ? row->totalratio : 0;
}

// Without a row for the next level there is no cost, and the empty text blanks the label.
std::string sItem_Logic::Get_UpgradeCost(int _pos) {
  Item_Manager* items = Items();
  const auto row = items ? items->Get_StrengthenNextCost(_pos) : nullptr;
  return row ? Tool::Format_Group(row->money) : "";
}

// An item that yields no record is left out, and the panel is asked for even if the list ends up
// empty.
void sItem_Logic::AwardTips(int itemId, int num, const std::string& Str) {
  std::vector<std::shared_ptr<Item_Data>> list;
  if (Item_Manager* items = Items())
    if (auto record = items->Create_Item_Data(itemId, num)) list.push_back(record);
  OpenAwardTips(list, Str);
}

void sItem_Logic::AwardTips(const std::vector<std::pair<int, int>>& itemlist, const std::string& Str) {
  std::vector<std::shared_ptr<Item_Data>> list;
  if (Item_Manager* items = Items())
    for (const auto& [itemId, num] : itemlist)
      if (auto record = items->Create_Item_Data(itemId, num)) list.push_back(record);
  OpenAwardTips(list, Str);
}

void sItem_Logic::AwardTips(const std::map<int, int>& itemlist, const std::string& Str) {
  AwardTips(std::vector<std::pair<int, int>>(itemlist.begin(), itemlist.end()), Str);
}

bool sItem_Logic::IsFitterOn() const { return contentSizeFitter && FitterOn(*contentSizeFitter); }

std::string sItem_Logic::AttributeName(int index) {
  return index >= 0 && index < Item_Attribute::AttributeCount ? kAttributeNames[index] : "";
}

std::string sItem_Logic::EquipPosName(int pos) {
  return pos >= 0 && pos < Data_String::EquipListMaxPos ? kEquipPosNames[pos] : "";
}

// Passes on the axes Init recorded, so switching on does not fit an axis the template left free.
void sItem_Logic::SetFitterOn(bool on) {
  if (contentSizeFitter) SwitchFitter(*contentSizeFitter, on, fitWidth_, fitHeight_);
}

void sItem_Logic::NotifyChanged(const std::shared_ptr<Item_Data>& record) {
  // Without the red-dot object the talent list is not refreshed either.
  if (!sRed_Logic::instance) return;
  if (record->item_basedata && record->item_basedata->type == kTalentMaterial && sTalent_Logic::instance)
    sTalent_Logic::instance->Show_AddIconToList();
  sRed_Logic::instance->RedPoint_Item(true);
  (void)record;
}

void sItem_Logic::GrantToast(const std::shared_ptr<Item_Data>& record, int num) {
  if (!IMsgTipView::instance || !record->item_basedata) return;
  IMsgTipView::instance->Create_DefaultToast(19, Data_String::TipType_Default,
                                             record->item_basedata->name + " X " + std::to_string(num));
}

void sItem_Logic::OpenAwardTips(const std::vector<std::shared_ptr<Item_Data>>& list, const std::string& Str) {
  UI_Manager* ui = sRoot_InitRoot::instance ? sRoot_InitRoot::instance->ui_manager.get() : nullptr;
  // The list is a local of the calling AwardTips and goes by address, so the pointer stops being
  // valid once AwardTips returns.
  if (ui) ui->Show_AwardTips(UI_StringData::Panel_Tips, &list, Str, "", 0.0f);
}
