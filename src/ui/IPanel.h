#pragma once
// The base of every screen: a view made from a UI template plus the object
// that drives it. The panel manager builds, registers, shows and hides
// panels only through these fields and operations.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/NodeRef.h"
#include "ui/UI_Tool.h"

namespace platform {
class Button;
class Node;
}  // namespace platform

struct Item_Data;
struct Shop_Data;
struct Talent_Data;
class UI_Manager;
class IPanel;

using UI_PanelList = std::map<std::string, std::shared_ptr<IPanel>, std::less<>>;

class IPanel {
 public:
  IPanel();
  virtual ~IPanel();
  IPanel(const IPanel&) = delete;
  IPanel& operator=(const IPanel&) = delete;

  // Button name -> button node of the view; null until first asked for.
  std::shared_ptr<UI_ButtonList> PanelButtonList;
  std::shared_ptr<UI_Tool> uitool;
  std::string name;
  platform::NodeRef mViewNode;
  bool IsCanHide = true;
  bool IsOnExitDestroy = false;
  // The manager's registry once registered; an empty list of its own before.
  UI_PanelList* ui_panellist;
  UI_Manager* ui_manager = nullptr;
  int Types = 0;
  // The record the item detail panel shows.
  std::shared_ptr<::Item_Data> Item_Data;

  virtual void OnCreate();
  // Show-scale animation, then the view is activated.
  virtual void OnEner();
  // Hide-scale animation, then the view (if still there) is deactivated.
  virtual void OnExit();
  // The view stops receiving pointer input (its input switch is added when missing).
  virtual void OnPause();
  virtual void OnResume();
  virtual void ShowItemTips(std::shared_ptr<::Item_Data> _item_Data, int _TipType,
                            std::shared_ptr<Shop_Data> shop_Data);
  virtual void ShowTips(const std::string& _str);
  virtual void ShowUpgradeTips(int _pos, platform::Node* cell);
  // _item_List null: no list. Empty title or content: not given.
  virtual void ShowAwardTips(const std::vector<std::shared_ptr<::Item_Data>>* _item_List,
                             const std::string& title, const std::string& content, float closeTime);
  virtual void ShowTalentTips(std::shared_ptr<Talent_Data> talent_Data);
  virtual void ShowAttTips();
  // The button that closes this panel (its X): what the phone's back gesture
  // presses. Null for a panel no close button closes. "Card/Button_Back" by default.
  virtual platform::Node* Close_Button() const;

  // The view, or null once it is gone.
  platform::Node* View() const { return mViewNode.get(); }
  // The button map, built on first use, at the latest by the manager right
  // after OnCreate (every button in it plays "Clicked").
  UI_ButtonList& Buttons();
  // The button of that name in the map, or null (with the toolkit's warning).
  platform::Button* Get_Button(std::string_view buttonName);
  // Adds a click listener to the button of that name; false when there is none.
  bool On_Button(std::string_view buttonName, std::function<void()> listener);
  // Like On_Button, but replaces the listener this call bound to that button
  // before: for panels that wire their buttons on every entry. The click
  // sound stays.
  bool Bind_Button(std::string_view buttonName, std::function<void()> listener);

 private:
  UI_PanelList ownList_;
  std::map<std::string, int, std::less<>> boundTokens_;
};
