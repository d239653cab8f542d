/*
 * Builds the inventory panel and turns taps on its cells into tip panels. Creation wires the tap
 * callbacks, has sItem_Logic lay out the bag and the worn pieces, then attaches the level bar and
 * power behaviours and refreshes them. Node names carry the keys: a tapped cell's number is looked
 * up in Player_itemList as a serial, or in Player_equipList as a slot position, and the record
 * found is passed to UI_Manager.
 */
#include "items/cPanel_Item.h"

#include <charconv>
#include <memory>
#include <string>

#include "core/UI_StringData.h"
#include "core/sRoot_InitRoot.h"
#include "items/Item_Manager.h"
#include "items/sItem_Logic.h"
#include "platform/ComponentRegistry.h"
#include "platform/Node.h"
#include "player/Attribute_Manager.h"
#include "player/IPlayerSliderView.h"
#include "player/Player_LevelManager.h"
#include "player/Player_Manager.h"
#include "ui/UIEvent.h"
#include "ui/UI_Manager.h"
#include "ui/sRed_Logic.h"

namespace {

// The node's name as a number; -1 when it is not one.
int NumberOf(const platform::Node* n) {
  if (!n) return -1;
  const std::string& text = n->Name();
  int value = -1;
  // The whole name must parse: "12" gives 12, while "12a" leaves text over and an empty name
  // fails, so both give -1. A name like "-5" does parse, so callers still test the range.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

// A behaviour another screen provides, made by its template name; null when
// that screen is not part of the build.
platform::Component* AttachByName(platform::Node* n, const char* typeName) {
  if (!n) return nullptr;
  auto component = platform::ComponentRegistry::Create(typeName);
  // The component is moved into the node; callers get a plain pointer to it.
  return component ? n->Attach(std::move(component)) : nullptr;
}

Item_Manager* Items() {
  return sRoot_InitRoot::instance ? sRoot_InitRoot::instance->item_Manager.get() : nullptr;
}

}  // namespace

void cPanel_Item::OnCreate() {
  IPanel::OnCreate();
  if (UIEvent* routing = uitool ? uitool->GetOrAddComponent<UIEvent>() : nullptr) {
    // The callbacks capture this panel by raw pointer, so it must live as long as they can be
    // called.
    routing->onItemCell = [this](platform::Node* n) { Button_ItemCell(n); };
    routing->onEquipCell = [this](platform::Node* n) { Button_Equip(n); };
    routing->onEquipEmptyCell = [this](platform::Node* n) { Button_EquipEmpty(n); };
  }
  Buttons();

  platform::Node* view = View();
  logic_ = view ? view->GetComponentInChildren<sItem_Logic>(true) : nullptr;
  Item_Manager* items = Items();
  if (logic_) {
    logic_->Init();
    if (items) logic_->Create_IitmGrid(items->Player_itemList);
    // Fills EquipPosList before the worn pieces are laid out in the next step.
    Get_EquipListGo();
    if (items) logic_->Creat_EquipedList(items->Player_equipList);
  }
  // Outside the logic_ check, so it also runs when the view holds no sItem_Logic.
  if (items) items->item_attribute->Set_IiemAttributeTotal();

  sRoot_InitRoot* root = sRoot_InitRoot::instance;
  if (platform::Node* info = view ? view->FindByName("PlayInfo") : nullptr) {
    // Null when the behaviour could not be made or lacks this interface; the battle data then
    // keeps whatever bar it had.
    auto* bar = dynamic_cast<IPlayerSliderView*>(AttachByName(info, "sPlayer_Slider"));
    if (bar && root && root->player_manager && root->player_manager->Player_battle_Data) {
      root->player_manager->Player_battle_Data->battle_ItemExpSlider = bar;
      root->player_manager->Player_battle_Data->node_ItemExpSlider = info->Ref();
    }
    // Comes after the bar is registered, so the refresh can already reach it.
    if (root && root->player_manager && root->player_manager->player_LevelManager)
      root->player_manager->player_LevelManager->Update_PlayerLevel();
  }
  On_Button("Button_TotalAtt", [this] { Button_TotalAtt(); });
  if (platform::Node* power = view ? view->FindByName("Power") : nullptr) {
    AttachByName(power, "sPlayer_Power");
    if (root && root->attribute_manager) root->attribute_manager->UpdateTotal_PlayerAttribute();
  }
}

void cPanel_Item::OnEner() {
  IPanel::OnEner();
  if (logic_) logic_->SetContentPos();
  if (sRoot_InitRoot* root = sRoot_InitRoot::instance; root && root->attribute_manager)
    root->attribute_manager->UpdateTotal_PlayerAttribute();
  if (sRed_Logic::instance) sRed_Logic::instance->RedPoint_Item(false);
}

void cPanel_Item::OnExit() {
  IPanel::OnExit();
  if (sRed_Logic::instance) sRed_Logic::instance->RedPoint_Item(false);
}

void cPanel_Item::Button_ItemCell(platform::Node* _ItemCell) {
  if (!ui_manager || !ui_manager->NowOpenIPanel) return;
  const std::string& open = ui_manager->NowOpenIPanel->name;
  // While item tips or the general tips panel is open, a tap on a bag cell is dropped, so it opens
  // no second detail.
  if (open.empty() || open == UI_StringData::Panel_ItemTips || open == UI_StringData::Panel_Tips) return;
  Item_Manager* items = Items();
  const int serial = NumberOf(_ItemCell);
  // Key 0 is the serial counter, never a cell.
  if (!items || serial <= 0) return;
  // Uses find because indexing would insert an empty entry for a serial that is no longer in the
  // bag.
  const auto it = items->Player_itemList->find(serial);
  if (it == items->Player_itemList->end() || !it->second) return;
  ui_manager->Show_ItemTips(UI_StringData::Panel_ItemTips, it->second, UI_StringData::type_ItemCellTips, nullptr);
}

void cPanel_Item::Button_Equip(platform::Node* _EquipCell) {
  Item_Manager* items = Items();
  // A worn cell sits inside its slot, and the slot's name holds the position: a cell under a node
  // named "3" opens the piece at key 3. Position 0 is valid here, unlike serial 0 in the bag.
  const int pos = NumberOf(_EquipCell ? _EquipCell->Parent() : nullptr);
  if (!items || !ui_manager || pos < 0) return;
  const auto it = items->Player_equipList->find(pos);
  if (it == items->Player_equipList->end() || !it->second) return;
  ui_manager->Show_ItemTips(UI_StringData::Panel_ItemTips, it->second, UI_StringData::type_EquipCellTips, nullptr);
}

void cPanel_Item::Button_EquipEmpty(platform::Node* _EquipEmptyCell) {
  const int pos = NumberOf(_EquipEmptyCell);
  if (!ui_manager || pos < 0) return;
  // The slot node goes along with its position because the upgrade panel makes a picture of it.
  ui_manager->Show_UpgradeTips(UI_StringData::Panel_UpgradeTips, _EquipEmptyCell, pos);
}

void cPanel_Item::Button_TotalAtt() {
  if (ui_manager) ui_manager->Show_AttTips(UI_StringData::Panel_AttTips);
}

void cPanel_Item::Get_EquipListGo() {
  if (!logic_ || !uitool) return;
  for (platform::Node* slot : uitool->FindChildNodesForTag(UI_StringData::Tag_EquipEmptyCell, 8)) {
    const int pos = NumberOf(slot);
    // Slots whose names are not numbers are skipped. A repeated call replaces the reference at
    // each position.
    if (pos >= 0) logic_->EquipPosList[pos] = slot->Ref();
  }
}
