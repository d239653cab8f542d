/*
 * Supplies the default behaviour of a panel: entering and leaving with a scale animation, blocking
 * input while paused, and finding and wiring buttons by name. Button calls all pass through
 * Buttons, which creates the view's toolkit and name map on demand. Pause and resume use that same
 * toolkit, so they do nothing until it exists.
 */
#include "ui/IPanel.h"

#include <string>

#include "core/UI_StringData.h"
#include "platform/Button.h"
#include "platform/InputBlocker.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "ui/UI_Manager.h"

// Pointing at the panel's own empty list keeps ui_panellist non-null before registration.
IPanel::IPanel() : ui_panellist(&ownList_) {}

IPanel::~IPanel() = default;

void IPanel::OnCreate() {}

void IPanel::OnEner() {
  platform::Node* view = View();
  if (!view) return;
  if (ui_manager) ui_manager->UIAnimation(UI_StringData::UIAni_ShowScale, view, this);
  view->SetActive(true);
}

void IPanel::OnExit() {
  platform::Node* view = View();
  if (!view) return;
  if (ui_manager) ui_manager->UIAnimation(UI_StringData::UIAni_HideScale, view, this);
  // The hide animation may have ended the view already (no manager, no tween).
  if (platform::Node* still = View()) still->SetActive(false);
}

void IPanel::OnPause() {
  if (uitool)
    if (auto* blocker = uitool->GetOrAddComponent<platform::InputBlocker>()) blocker->blocking = true;
}

void IPanel::OnResume() {
  if (uitool)
    if (auto* blocker = uitool->GetOrAddComponent<platform::InputBlocker>()) blocker->blocking = false;
}

// The Show calls are empty by default, so a panel overrides just those it can display and the
// others are harmless to call.
void IPanel::ShowItemTips(std::shared_ptr<::Item_Data>, int, std::shared_ptr<Shop_Data>) {}
void IPanel::ShowTips(const std::string&) {}
void IPanel::ShowUpgradeTips(int, platform::Node*) {}
void IPanel::ShowAwardTips(const std::vector<std::shared_ptr<::Item_Data>>*, const std::string&, const std::string&,
                           float) {}
void IPanel::ShowTalentTips(std::shared_ptr<Talent_Data>) {}

platform::Node* IPanel::Close_Button() const {
  platform::Node* view = View();
  return view ? view->Find("Card/Button_Back") : nullptr;
}
void IPanel::ShowAttTips() {}

UI_ButtonList& IPanel::Buttons() {
  // The toolkit is tied to the view present at this moment, so mViewNode must be set before the
  // first button lookup.
  if (!uitool) uitool = std::make_shared<UI_Tool>(View());
  PanelButtonList = uitool->GetPanelButtonList(PanelButtonList);
  return *PanelButtonList;
}

platform::Button* IPanel::Get_Button(std::string_view buttonName) {
  UI_ButtonList& list = Buttons();
  const auto it = list.find(buttonName);
  platform::Button* button = it == list.end() ? nullptr : UI_Tool::ButtonOf(it->second);
  if (!button) platform::Log::Warning(name + "里找不到名为" + std::string(buttonName) + "的子对象");
  return button;
}

bool IPanel::On_Button(std::string_view buttonName, std::function<void()> listener) {
  platform::Button* button = Get_Button(buttonName);
  if (!button) return false;
  // Listeners add up: calling this twice for one button runs both on a click.
  button->AddListener(std::move(listener));
  return true;
}

bool IPanel::Bind_Button(std::string_view buttonName, std::function<void()> listener) {
  platform::Button* button = Get_Button(buttonName);
  if (!button) return false;
  const auto it = boundTokens_.find(buttonName);
  // Removes only the listener whose token was recorded here, leaving those added through On_Button
  // in place.
  if (it != boundTokens_.end()) button->RemoveListener(it->second);
  // Keeps the new token, so the next call for this name can replace this listener.
  boundTokens_[std::string(buttonName)] = button->AddListener(std::move(listener));
  return true;
}
