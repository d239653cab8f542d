/*
 * Builds panels from templates, registers them by name, and opens, hides, animates and destroys
 * them. Create wires a panel and runs its OnCreate; after that callers name the panel and Require
 * turns the name into the registered object. Opening a popup stores it in a slot, holds presses,
 * activates the view, fills in content where the panel takes some, then runs OnEner. The registry
 * and the three slots share ownership, so a panel erased from the registry lives on while a slot
 * still points to it. Back works from the same registry to find the open panel on top.
 */
#include "ui/UI_Manager.h"

#include <algorithm>
#include <string>

#include "core/UI_StringData.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/Log.h"
#include "platform/Motion.h"
#include "platform/Node.h"
#include "platform/SceneDriver.h"
#include "platform/Tween.h"
#include "platform/Templates.h"
#include "ui/cPanel_Castle.h"
#include "ui/cPanel_Com.h"
#include "ui/cPanel_Tips.h"
#include "battle/cPanel_Battle.h"
#include "items/cPanel_AttTips.h"
#include "items/cPanel_Item.h"
#include "items/cPanel_ItemTips.h"
#include "items/cPanel_UpgradeTips.h"
#include "rewards/cPanel_Daily.h"
#include "rewards/cPanel_Recharge.h"
#include "rewards/cPanel_Shop.h"
#include "talents/cPanel_Talent.h"
#include "talents/cPanel_TalentTips.h"

namespace {

platform::NodeRef RefOf(platform::Node* node) { return node ? node->Ref() : platform::NodeRef(); }

// The id of a view's show and hide tweens. A new animation ends the one still
// running, so a hide that has not finished cannot switch off (or destroy) a
// panel that was shown again meanwhile.
std::string AniId(const platform::Node* view) { return "UIAnimation/" + view->Name(); }

}  // namespace

// Without a canvas the layer handles stay empty, but the manager still registers itself as the
// receiver of both interfaces. The manager constructed last is the one they point to.
UI_Manager::UI_Manager() {
  platform::Node* canvas = platform::Engine::Root()->Find("Canvas");
  if (!canvas) {
    platform::Log::Error("Canvas can find！");
  } else {
    tran_Canvas = canvas->Ref();
    tran_UI_Dynamic = RefOf(canvas->Find("UI_Dynamic"));
    tran_UI_Battle = RefOf(canvas->Find("UI_Battle"));
    tran_UI_Tips = RefOf(canvas->Find("UI_Tips"));
  }
  IGameDataChange::instance = this;
  IAwardTipsView::instance = this;
}

// Each pointer is cleared only if it still points here, so destroying an old manager after a new
// one was built leaves the new one registered.
UI_Manager::~UI_Manager() {
  if (IGameDataChange::instance == this) IGameDataChange::instance = nullptr;
  if (IAwardTipsView::instance == this) IAwardTipsView::instance = nullptr;
}

void UI_Manager::Create(std::shared_ptr<IPanel> panel, std::string_view path_Panel, bool _IsCanHide, int type) {
  if (!panel) return;
  // The registry key is the part after the last slash: "Prefabs/UI/Panel_Settings" gives
  // "Panel_Settings". A path without a slash is used whole.
  const std::size_t slash = path_Panel.rfind('/');
  const std::string panelName(slash == std::string_view::npos ? path_Panel : path_Panel.substr(slash + 1));
  if (ui_panellist.count(panelName)) return;

  // The path is tested before the type: the battle panel gets its own layer although Init_Panel
  // passes type_UI, and the common bar goes to the tips layer whatever its type.
  platform::Node* parent = nullptr;
  if (path_Panel == UI_StringData::path_Panel_Battle)
    parent = tran_UI_Battle.get();
  else if (path_Panel == UI_StringData::path_Panel_Com || type == UI_StringData::type_Tips)
    parent = tran_UI_Tips.get();
  else
    parent = tran_UI_Dynamic.get();

  platform::Node* view = platform::Templates::Instantiate(path_Panel, parent);
  if (!view) {
    // Nothing has been registered yet, so a later Create with the same path is free to try again.
    platform::Log::Error("UI_Manager: no UI template at " + std::string(path_Panel));
    return;
  }
  go_Panel = view->Ref();

  // All the wiring, the registry entry included, is done before OnCreate, so that step can already
  // use the view, the manager and the lookups by name.
  panel->Types = type;
  panel->uitool = std::make_shared<UI_Tool>(view);
  panel->name = panelName;
  panel->mViewNode = view->Ref();
  view->SetName(panelName);
  panel->IsCanHide = _IsCanHide;
  panel->ui_manager = this;
  // The move into the registry empties the shared pointer, so the raw pointer is taken first.
  IPanel* created = panel.get();
  ui_panellist.emplace(panelName, std::move(panel));
  created->ui_panellist = &ui_panellist;
  // OnCreate may change the registry. The check below therefore compares the registered pointer
  // with this one before touching the object again.
  created->OnCreate();
  // Every panel's buttons click audibly, also those of a panel that never asks for its map.
  if (Get_Panel(panelName) == created && !created->PanelButtonList && created->View()) created->Buttons();
}

void UI_Manager::Init_Panel() {
  Create(std::make_shared<cPanel_Item>(), UI_StringData::path_Panel_Item, true, UI_StringData::type_UI);
  Create(std::make_shared<cPanel_Castle>(), UI_StringData::path_Panel_Castle, true, UI_StringData::type_UI);
  Create(std::make_shared<cPanel_Talent>(), UI_StringData::path_Panel_Talent, true, UI_StringData::type_UI);
  Create(std::make_shared<cPanel_Recharge>(), UI_StringData::path_Panel_Recharge, true, UI_StringData::type_UI);
  Create(std::make_shared<cPanel_Tips>(), UI_StringData::path_Panel_Tips, true, UI_StringData::type_Tips);
  Create(std::make_shared<cPanel_UpgradeTips>(), UI_StringData::path_Panel_UpgradeTips, true,
         UI_StringData::type_Tips);
  Create(std::make_shared<cPanel_TalentTips>(), UI_StringData::path_Panel_TalentTips, true,
         UI_StringData::type_Tips);
  // The shop and daily panels start in the tips layer; Show_UILv2 later moves their views under
  // the parent it is given.
  Create(std::make_shared<cPanel_Shop>(), UI_StringData::path_Panel_Shop, true, UI_StringData::type_Tips);
  Create(std::make_shared<cPanel_Daily>(), UI_StringData::path_Panel_Daily, true, UI_StringData::type_Tips);
  Create(std::make_shared<cPanel_AttTips>(), UI_StringData::path_Panel_AttTips, true, UI_StringData::type_Tips);
  Create(std::make_shared<cPanel_Battle>(), UI_StringData::path_Panel_Battle, true, UI_StringData::type_UI);
  // Runs before the common bar exists. The bar is also created with hiding off, so later HideAll
  // calls pass over it too.
  HideAll();
  Create(std::make_shared<cPanel_Com>(), UI_StringData::path_Panel_Com, false, UI_StringData::type_Tips);
}

void UI_Manager::HideAll() {
  for (const auto& [panelName, panel] : ui_panellist)
    if (panel->IsCanHide)
      if (platform::Node* view = panel->View()) view->SetActive(false);
}

void UI_Manager::ShowUI(std::string_view _UIName) {
  IPanel* next = Require(_UIName);
  if (!next) return;
  // Must come before the slot is reassigned, because it hides whatever NowOpenIPanel holds. An
  // unknown name has already returned above, so the current screen stays open in that case.
  Hide_activePanel();
  NowOpenIPanel = Shared(next);
  // No hold here: a main screen is switched from the tab bar, which stays
  // where the finger is, so a quick second tap meets the same tab.
  NowOpenIPanel->OnEner();
}

void UI_Manager::Hide_activePanel() {
  // A panel that cannot be hidden keeps its view and gets no OnExit. The slot is not cleared here;
  // ShowUI replaces it.
  if (!NowOpenIPanel || !NowOpenIPanel->IsCanHide) return;
  if (platform::Node* view = NowOpenIPanel->View()) view->SetActive(false);
  NowOpenIPanel->OnExit();
}

void UI_Manager::Show_UILv2(std::string_view _UIName, platform::Node* _Parent) {
  IPanel* panel = Require(_UIName);
  if (!panel) return;
  // Only the slot changes hands: a second-level panel that was open before is not hidden by this
  // call.
  NoWOpenUILv2 = Shared(panel);
  Screen_Changed();
  if (platform::Node* view = panel->View()) {
    // A null _Parent leaves the view where it is.
    if (_Parent) view->SetParent(_Parent);
    view->SetActive(true);
  }
  panel->OnEner();
}

// The slot is cleared and presses are held even when the name is unknown. Unlike HideTips, this
// does not run OnExit.
void UI_Manager::HideUILv2(std::string_view _UIName) {
  IPanel* panel = Require(_UIName);
  NoWOpenUILv2.reset();
  Screen_Changed();
  if (!panel) return;
  if (platform::Node* view = panel->View()) view->SetActive(false);
}

void UI_Manager::Show_ItemTips(std::string_view _UIName, std::shared_ptr<::Item_Data> item_Data, int _TipType,
                               std::shared_ptr<Shop_Data> shop_Data) {
  // Does nothing while the panel is registered, and builds it again after DestroyUI has removed
  // it. The lookup below uses _UIName, so that name must match the last part of this path.
  Create(std::make_shared<cPanel_ItemTips>(), UI_StringData::path_Panel_ItemTips, true, UI_StringData::type_Tips);
  IPanel* panel = Require(_UIName);
  if (!panel) return;
  NowOpenITips = Shared(panel);
  Screen_Changed();
  // Copied here because the next use moves item_Data away.
  panel->Item_Data = item_Data;
  if (platform::Node* view = panel->View()) view->SetActive(true);
  panel->ShowItemTips(std::move(item_Data), _TipType, std::move(shop_Data));
  panel->OnEner();
}

void UI_Manager::Show_AttTips(std::string_view _UIName) {
  IPanel* panel = Require(_UIName);
  if (!panel) return;
  NowOpenITips = Shared(panel);
  Screen_Changed();
  // The view is activated before it is filled: UI_Tool finds only active nodes, so lookups made
  // through it while filling would miss everything under a hidden view. The other tips openers
  // keep the same order.
  if (platform::Node* view = panel->View()) view->SetActive(true);
  panel->ShowAttTips();
  panel->OnEner();
}

void UI_Manager::Show_TalentTips(std::string_view _UIName, std::shared_ptr<Talent_Data> talent_Data) {
  IPanel* panel = Require(_UIName);
  if (!panel) return;
  NowOpenITips = Shared(panel);
  Screen_Changed();
  if (platform::Node* view = panel->View()) view->SetActive(true);
  panel->ShowTalentTips(std::move(talent_Data));
  panel->OnEner();
}

void UI_Manager::Show_UpgradeTips(std::string_view _UIName, platform::Node* cell, int _pos) {
  IPanel* panel = Require(_UIName);
  if (!panel) return;
  NowOpenITips = Shared(panel);
  Screen_Changed();
  if (platform::Node* view = panel->View()) view->SetActive(true);
  panel->ShowUpgradeTips(_pos, cell);
  panel->OnEner();
}

void UI_Manager::Show_AwardTips(std::string_view _UIName,
                                const std::vector<std::shared_ptr<::Item_Data>>* _item_List,
                                const std::string& title, const std::string& content, float closeTime) {
  IPanel* panel = Require(_UIName);
  if (!panel) return;
  NowOpenITips = Shared(panel);
  Screen_Changed();
  if (platform::Node* view = panel->View()) view->SetActive(true);
  // The list is passed on as a plain pointer, so the caller's vector has to last at least through
  // this call.
  panel->ShowAwardTips(_item_List, title, content, closeTime);
  panel->OnEner();
}

void UI_Manager::Show_AwardTips(const std::string& _UIName, const std::string& title, const std::string& content,
                                float closeTime) {
  // The null list makes this a message without items, and it opens by the same steps as an item
  // award.
  Show_AwardTips(std::string_view(_UIName), nullptr, title, content, closeTime);
}

void UI_Manager::HideTips(std::string_view _UIName) {
  IPanel* panel = Require(_UIName);
  if (!panel) return;
  // Keeps the panel alive through its exit step even if it destroys itself.
  const std::shared_ptr<IPanel> keep = Shared(panel);
  if (platform::Node* view = panel->View()) view->SetActive(false);
  // Clears the tips slot whichever panel was named. The local pointer above still holds the object
  // for OnExit.
  NowOpenITips.reset();
  Screen_Changed();
  panel->OnExit();
}

void UI_Manager::DestroyUI(IPanel* _IPanel) {
  if (!_IPanel) return;
  if (platform::Node* view = _IPanel->View()) platform::Destroy(view);
  // The pointer is compared as well as the name, so another panel registered under the same name
  // is not erased.
  const auto it = ui_panellist.find(_IPanel->name);
  // Last: erasing may end the panel object itself.
  if (it != ui_panellist.end() && it->second.get() == _IPanel) ui_panellist.erase(it);
}

void UI_Manager::UIAnimation(int _AniType, platform::Node* activePanel, IPanel* panel) {
  if (!activePanel) return;
  using platform::Tweens;
  // Less motion: a panel is where it ends at once, with no slide or growth.
  const bool still = platform::Motion::Reduced();
  switch (_AniType) {
    case UI_StringData::UIAni_ShowSidePull:
      Tweens::KillAll(AniId(activePanel));
      // Starts 1080 units to the left and slides to x = 0 within AniTime. With reduced motion it
      // is placed at 0 directly.
      activePanel->SetLocalPosition({still ? 0.0f : -1080.0f, 0.0f, 0.0f});
      if (!still) Tweens::MoveX(activePanel, 0.0f, AniTime).SetEase(platform::Ease::InOutQuint).SetId(AniId(activePanel));
      break;
    case UI_StringData::UIAni_ShowScale:
      Tweens::KillAll(AniId(activePanel));
      // Grows from 0.8 to full size. Setting the scale here also restores a view that an earlier
      // hide left at 0.
      activePanel->SetLocalScale(platform::Vec3{1.0f, 1.0f, 1.0f} * (still ? 1.0f : 0.8f));
      if (!still) Tweens::Scale(activePanel, 1.0f, AniTime).SetEase(platform::Ease::OutBack).SetId(AniId(activePanel));
      break;
    case UI_StringData::UIAni_HideScale: {
      Tweens::KillAll(AniId(activePanel));
      // A handle and not a raw pointer, since the node may be destroyed before the tween
      // completes.
      const platform::NodeRef view = activePanel->Ref();
      // The panel may be gone by the time the tween ends: find it again by name.
      const std::string panelName = panel ? panel->name : std::string();
      (still ? Tweens::Value(1.0f, 0.0f, AniTime, [](float) {}) : Tweens::Scale(activePanel, 0.0f, AniTime))
          .SetEase(platform::Ease::OutQuint)
          .SetId(AniId(activePanel))
          .OnComplete([this, view, panelName] {
            if (platform::Node* v = view.get()) v->SetActive(false);
            if (panelName.empty()) return;
            IPanel* p = Get_Panel(panelName);
            // The handle must match too: if a new panel was built under this name meanwhile, its
            // view differs and it is left alone.
            if (p && p->IsOnExitDestroy && p->mViewNode == view) DestroyUI(p);
          });
      break;
    }
    default:
      break;
  }
}

void UI_Manager::Screen_Changed() { platform::EventSystem::Current().HoldPresses(); }

namespace {

// Where a node is drawn: the sibling indexes from the root down. A node drawn
// later (on top) has the greater key.
std::vector<int> DrawKey(const platform::Node* node) {
  // The walk stops at the root, which adds no index. A node that is child 2 of child 1 of child 0
  // of the root collects 2, 1, 0, reversed to {0, 1, 2}. Vectors compare element by element, so
  // {0, 1, 2} sorts before {0, 2}, and a parent's {0, 1} before its child's {0, 1, 2}.
  std::vector<int> key;
  for (; node && node->Parent(); node = node->Parent()) key.push_back(node->SiblingIndex());
  std::reverse(key.begin(), key.end());
  return key;
}

}  // namespace

std::vector<IPanel*> UI_Manager::Closable_Panels() const {
  std::vector<std::pair<std::vector<int>, IPanel*>> open;
  for (const auto& [panelName, panel] : ui_panellist) {
    platform::Node* view = panel->View();
    // Activity is tested through the hierarchy, so a panel nested in a hidden parent does not
    // count as open.
    if (!view || !view->ActiveInHierarchy()) continue;
    // A hide still scaling away is closed already.
    if (view->LocalScale().x <= 0.0f) continue;
    platform::Node* close = panel->Close_Button();
    if (close && close->ActiveInHierarchy()) open.emplace_back(DrawKey(view), panel.get());
  }
  std::sort(open.begin(), open.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<IPanel*> panels;
  for (const auto& [key, panel] : open) panels.push_back(panel);
  return panels;
}

bool UI_Manager::Back() {
  const std::vector<IPanel*> open = Closable_Panels();
  if (open.empty()) return false;
  platform::Node* close = open.back()->Close_Button();
  auto* button = close ? close->GetComponent<platform::Button>() : nullptr;
  // A refusal ends here: the panels underneath are not tried, so back cannot close something below
  // the top one.
  if (!button || !button->interactable) return false;
  button->Click();
  return true;
}

// Also counts a panel whose close button is not interactable at the moment, so Back can return
// false while this is above 0.
int UI_Manager::Back_Depth() const { return static_cast<int>(Closable_Panels().size()); }

IPanel* UI_Manager::Get_Panel(std::string_view _UIName) const {
  const auto it = ui_panellist.find(_UIName);
  // The registry keeps ownership; the pointer is good only while the panel stays alive. A missing
  // name is not logged here, unlike in Require.
  return it == ui_panellist.end() ? nullptr : it->second.get();
}

bool UI_Manager::HasGameDataChangeSubscribers() const { return dGameDataChange.HasSubscribers(); }

void UI_Manager::RaiseGameDataChange(int code) { dGameDataChange.Raise(code); }

IPanel* UI_Manager::Require(std::string_view _UIName) const {
  IPanel* panel = Get_Panel(_UIName);
  if (!panel) platform::Log::Error("UI_Manager: no panel named " + std::string(_UIName));
  return panel;
}

std::shared_ptr<IPanel> UI_Manager::Shared(IPanel* panel) const {
  if (!panel) return nullptr;
  // Ownership is found through the panel's name, so a panel no longer registered gives null.
  const auto it = ui_panellist.find(panel->name);
  return it == ui_panellist.end() ? nullptr : it->second;
}
