/*
 * Builds the scrolling list of talent cells and keeps their locks, level labels and can-level
 * marks current. Create_SkillList must come first: it fetches the manager's lists and fills
 * node_talentList, which Update_Locks and Show_AddIconToList use to find each cell. A tap goes
 * through TalentClick to the detail panel, which in turn calls Update_materiale here to draw its
 * cost cells. Those cells are tracked apart from the list's own, in talentMaterialList, so that
 * they can be replaced on each refresh.
 */
#include "talents/sTalent_Logic.h"

#include <string>

#include "core/Data_String.h"
#include "core/UI_StringData.h"
#include "core/sRoot_InitRoot.h"
#include "items/Item_Manager.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/ScrollRect.h"
#include "save/Money.h"
#include "talents/Talent_Manager.h"
#include "talents/Talent_Price.h"
#include "talents/cPanel_TalentTips.h"
#include "ui/UI_Manager.h"
#include "platform/Templates.h"

#include "ui/sRed_Logic.h"
#include "items/sItem_Logic.h"
#include "ui/View_Kit.h"

// Set in Awake and cleared on destruction; the detail panel and the cells' listeners reach the
// list through it and test it for null.
sTalent_Logic* sTalent_Logic::instance = nullptr;

namespace {
using ui::SetActive;
using ui::SetText;

Talent_Manager* Talents() {
  return sRoot_InitRoot::instance ? sRoot_InitRoot::instance->talent_manager.get() : nullptr;
}

// Accepts a null cell, so callers can pass a lookup result on without checking it first.
platform::Node* Child(platform::Node* cell, const char* name) { return cell ? cell->Find(name) : nullptr; }

// The theme's red marks a cost the player is short of.
std::string Short(const std::string& text) { return "<color=#D8473CFF>" + text + "</color>"; }

}  // namespace

// Compares before clearing, so that destroying an older list does not unregister a newer one that
// has already run Awake.
sTalent_Logic::~sTalent_Logic() {
  if (instance == this) instance = nullptr;
}

void sTalent_Logic::Awake() {
  instance = this;
  Find_Parts();
}

// Does its work once: after content is found, later calls return at once. Both Awake and
// Create_SkillList call it, so the list can be filled even if the parts were not found earlier.
// When the scroll view offers no content node, the child named "Content" is used.
void sTalent_Logic::Find_Parts() {
  if (content) return;
  if (platform::Node* scroll = node()->FindByName("ScrollView_Skill")) {
    scrollRect = scroll->GetComponent<platform::ScrollRect>();
    platform::Node* c = scrollRect ? scrollRect->Content() : nullptr;
    if (!c) c = scroll->FindByName("Content");
    if (c) content = c->Ref();
  }
}

void sTalent_Logic::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// A quality outside the table, negative or too large, falls back to the first colour. That
// fallback needs ItemColor to hold at least one entry.
platform::Color sTalent_Logic::GlowColorOf(int quality) {
  const auto& colours = Data_String::ItemColor;
  platform::Color c = quality >= 0 && quality < static_cast<int>(colours.size())
                          ? colours[static_cast<std::size_t>(quality)]
                          : colours[0];
  c.a = 0.7f;
  return c;
}

void sTalent_Logic::Set_Glow(platform::Image* glow, int quality) {
  if (!glow) return;
  const platform::Color c = GlowColorOf(quality);
  glow->color = c;
  if (glow->style.kind == platform::StyleKind::None) return;
  glow->style.borderColor = c;
  glow->style.fill = {c.r, c.g, c.b, 0.18f};
}

// Can be called again: talents that already have a cell are skipped, so only missing cells are
// made.
void sTalent_Logic::Create_SkillList() {
  Find_Parts();
  Talent_Manager* talents = Talents();
  platform::Node* parent = content.get();
  if (!talents || !parent) return;
  // The level map is shared with the manager, but player_talentList is a plain pointer into it, so
  // it is valid only as long as the manager lives.
  point_talentList = talents->point_talentList;
  player_talentList = &talents->player_talentList;
  for (const auto& [id, talent] : *player_talentList) {
    if (node_talentList.count(id)) continue;
    platform::Node* cell = platform::Templates::Instantiate(path, parent);
    if (!cell) return;
    const Talent_BaseData& row = *talent->talent_basedata;
    if (platform::Node* glow = Child(cell, "Image_Glow"))
      Set_Glow(glow->GetComponent<platform::Image>(), row.quality);
    if (platform::Node* press = Child(cell, "Button_Click"))
      if (auto* button = press->GetComponent<platform::Button>()) {
        // The listener captures the id and looks the list up at the tap, instead of holding this;
        // a tap after the list is gone does nothing.
        const int talentId = id;
        button->AddListener([talentId] {
          if (instance) instance->TalentClick(talentId);
        });
      }
    cell->SetName(std::to_string(id));
    SetActive(Child(cell, "Image_CanAdd"), false);
    // Stored on the talent as well as shown here, because the detail panel reads its icon from the
    // same field.
    talent->sprite_icon = std::string(UI_StringData::Res_TalentPath) + std::to_string(id);
    if (platform::Node* icon = Child(cell, "Image_Talenticon"))
      if (auto* image = icon->GetComponent<platform::Image>()) image->SetSprite(talent->sprite_icon);
    // A talent with no entry in the level map shows level 0, for example "0/10" for a maxlevel of
    // 10.
    int shownLevel = 0;
    if (point_talentList)
      if (const auto level = point_talentList->find(id); level != point_talentList->end()) shownLevel = level->second;
    SetText(Child(cell, "Text_point"), std::to_string(shownLevel) + "/" + std::to_string(row.maxlevel));
    // This entry is what marks the talent as built and lets the refresh methods find its cell.
    node_talentList[id] = cell->Ref();
  }
  // The content must have its final height before it can scroll. The list
  // opens on its first talents, the ones a new player can learn (opening at
  // its far end left them above the view, cut off and deaf to taps).
  Update_Locks();
  platform::Layout::Apply(parent);
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1.0f);
}

// Returns early until Create_SkillList has supplied the talents. Locks depend on the total of
// points spent, so one upgrade can open other talents and the whole list is walked each time.
void sTalent_Logic::Update_Locks() {
  if (!player_talentList) return;
  for (const auto& [id, talent] : *player_talentList) {
    const auto cellRef = node_talentList.find(id);
    platform::Node* cell = cellRef == node_talentList.end() ? nullptr : cellRef->second.get();
    if (!cell || !talent || !talent->talent_basedata) continue;
    const bool locked = Talent_Price::Locked(*talent);
    SetActive(Child(cell, "Image_Lock"), locked);
    // Names the total of spent points that opens the talent, so a needpoint of 20 gives "20 pts"
    // under the word LOCKED.
    SetText(Child(cell, "Image_Lock/Text_Lock"),
            "LOCKED\n" + std::to_string(talent->talent_basedata->needpoint) + " pts");
    if (platform::Node* icon = Child(cell, "Image_Talenticon"))
      if (auto* image = icon->GetComponent<platform::Image>()) image->color.a = locked ? 0.35f : 1.0f;
  }
}

// Refreshes locks, marks and level labels, and returns whether at least one talent is marked. The
// same answer drives the talent tab's red dot.
bool sTalent_Logic::Show_AddIconToList() {
  Talent_Manager* talents = Talents();
  if (!talents || !point_talentList || !player_talentList) return false;
  const std::shared_ptr<Money>& money = sRoot_InitRoot::money;
  Item_Manager* items = sRoot_InitRoot::instance ? sRoot_InitRoot::instance->item_Manager.get() : nullptr;
  Update_Locks();
  int shown = 0;
  // Walks the level map, so a talent without an entry there gets no mark. One without a cell is
  // still judged and can still light the red dot.
  for (const auto& [id, level] : *point_talentList) {
    const auto cellRef = node_talentList.find(id);
    platform::Node* cell = cellRef == node_talentList.end() ? nullptr : cellRef->second.get();
    platform::Node* mark = Child(cell, "Image_CanAdd");
    // No point left: the labels stay as they were.
    if (talents->ResidueTalentPoint <= 0) {
      // With no points left every mark goes off, the count stays 0 and the red dot is cleared
      // below.
      SetActive(mark, false);
      continue;
    }
    const auto talent = player_talentList->find(id);
    if (talent == player_talentList->end() || !talent->second->talent_basedata) continue;
    const Talent_BaseData& row = *talent->second->talent_basedata;
    // Stays false at the top level or below needpoint. As a worked case, num 2 at level 3 asks the
    // item check for 2 x 3 + 1 = 7 units, and the gold check gets the row's money without
    // multiplying it by the level.
    bool canAdd = false;
    // The mark's own rule: `money` gold and num x level + 1 units, not the upgrade's price.
    if (level < row.maxlevel && talents->UsedTalentPoint >= row.needpoint)
      canAdd = money && money->Condition_Gold(row.money) && items &&
               items->IsCondition_Item(row.unlockitem, row.num * talent->second->nowLevel + 1);
    SetActive(mark, canAdd);
    if (canAdd) ++shown;
    SetText(Child(cell, "Text_point"), std::to_string(level) + "/" + std::to_string(row.maxlevel));
  }
  if (sRed_Logic::instance) sRed_Logic::instance->RedPoint_Talent(shown > 0);
  return shown > 0;
}

// Looks the talent up by id at the tap and hands the shared record to the panel, so an upgrade
// made there acts on the same talent this list shows.
void sTalent_Logic::TalentClick(int _id) {
  if (!player_talentList || !sRoot_InitRoot::instance || !sRoot_InitRoot::instance->ui_manager) return;
  const auto talent = player_talentList->find(_id);
  if (talent == player_talentList->end()) return;
  sRoot_InitRoot::instance->ui_manager->Show_TalentTips(UI_StringData::Panel_TalentTips, talent->second);
}

// The old cells are removed before any check, so a call with no talent or no list node still
// clears the previous costs.
void sTalent_Logic::Update_materiale(platform::Node* _materList, const std::shared_ptr<Talent_Data>& _talent_Data) {
  Delete_talentMaterialList();
  if (!_materList || !_talent_Data || !_talent_Data->talent_basedata) return;
  Item_Manager* items = sRoot_InitRoot::instance ? sRoot_InitRoot::instance->item_Manager.get() : nullptr;
  if (!items) return;
  // Each cost names itself and says what is held against what is needed,
  // a short one in red; a tap on it says where it comes from. At the top
  // level there is no next price to show.
  platform::Node* card = _materList->Parent();
  const std::vector<Talent_Cost> costs = Talent_Price::Next_Costs(*_talent_Data);
  if (card) SetText(card, "Caption_Price", costs.empty() ? "" : "Next level costs");
  // Two rows, Cost0 and Cost1, match the material and the gold of Next_Costs. At the top level the
  // costs are empty, so both rows are hidden and no cell is made.
  for (std::size_t k = 0; k < 2; ++k) {
    platform::Node* row = card ? card->Find("Cost" + std::to_string(k)) : nullptr;
    SetActive(row, k < costs.size());
    if (k >= costs.size()) continue;
    const Talent_Cost& cost = costs[k];
    // The cast loses nothing, as both needs are computed as 32-bit integers in Next_Costs.
    const auto record = items->Create_Item_Data(cost.itemId, static_cast<int>(cost.need));
    if (!record || !sItem_Logic::instance) continue;
    platform::Node* cell = sItem_Logic::instance->Instantiate_ItemCell(record, _materList, false);
    if (!cell) continue;
    // Shown here, not a bag cell: no router of the bag may take its taps.
    cell->SetTag("Untagged");
    // Reuses a button the cell already has and adds one only when there is none.
    auto* button = cell->GetComponent<platform::Button>();
    if (!button) button = cell->AddComponent<platform::Button>();
    // The cost is captured by value because the costs vector is gone by the time of a tap. The
    // amounts stay as they were when the cell was built, until the next rebuild.
    button->AddListener([cost] { cPanel_TalentTips::Explain_Cost(cost.itemId, cost.have, cost.need); });
    talentMaterialList.push_back(cell->Ref());
    SetText(row, "Text_CostName", cost.name);
    const std::string counts = Talent_Price::Have_Need(cost);
    SetText(row, "Text_CostHave", cost.Short() ? Short(counts) : counts);
  }
}

// A cell may already have been destroyed along with its parent; its reference then gives null and
// is skipped. Clearing the list afterwards keeps the next call from handling the same cells again.
void sTalent_Logic::Delete_talentMaterialList() {
  for (const platform::NodeRef& cell : talentMaterialList)
    if (platform::Node* n = cell.get()) platform::Destroy(n);
  talentMaterialList.clear();
}
