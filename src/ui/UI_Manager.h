#pragma once
// The panel manager: builds every screen from its template into one of the
// canvas's three layers, keeps the registry of panels by name, switches the
// current main panel, shows second-level and tips panels, animates them and
// carries the game-data-changed event to the currency bar.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/IAwardTipsView.h"
#include "core/IGameDataChange.h"
#include "platform/NodeRef.h"
#include "ui/GameDataChange_Event.h"
#include "ui/IPanel.h"

namespace platform {
class Node;
}

class UI_Manager : public IGameDataChange, public IAwardTipsView {
 public:
  // Finds "Canvas" and its layers "UI_Dynamic", "UI_Battle", "UI_Tips";
  // "Canvas can find！" at error level when there is no canvas.
  UI_Manager();
  ~UI_Manager() override;
  UI_Manager(const UI_Manager&) = delete;
  UI_Manager& operator=(const UI_Manager&) = delete;

  GameDataChange_Event dGameDataChange;
  platform::NodeRef tran_Canvas;
  platform::NodeRef tran_UI_Dynamic;
  platform::NodeRef tran_UI_Battle;
  platform::NodeRef tran_UI_Tips;
  // The view of the panel created last.
  platform::NodeRef go_Panel;
  UI_PanelList ui_panellist;
  std::shared_ptr<IPanel> NowOpenIPanel;
  std::shared_ptr<IPanel> NowOpenITips;
  std::shared_ptr<IPanel> NoWOpenUILv2;

  // Builds the panel from the template at path_Panel, names it after the
  // path's last part, registers it and runs its OnCreate. Does nothing when a
  // panel of that name exists. type: 0 main layer, 1 tips layer.
  void Create(std::shared_ptr<IPanel> panel, std::string_view path_Panel, bool _IsCanHide, int type);
  // The panels of the game after login; the common bar last.
  void Init_Panel();
  // Deactivates every hidable panel's view (no exit step).
  void HideAll();
  // Hides the current main panel and enters the named one.
  void ShowUI(std::string_view _UIName);
  void Hide_activePanel();
  // Moves the named panel's view under _Parent and enters it.
  void Show_UILv2(std::string_view _UIName, platform::Node* _Parent);
  void HideUILv2(std::string_view _UIName);
  void Show_ItemTips(std::string_view _UIName, std::shared_ptr<::Item_Data> item_Data, int _TipType,
                     std::shared_ptr<Shop_Data> shop_Data);
  void Show_AttTips(std::string_view _UIName);
  void Show_TalentTips(std::string_view _UIName, std::shared_ptr<Talent_Data> talent_Data);
  void Show_UpgradeTips(std::string_view _UIName, platform::Node* cell, int _pos);
  // _item_List null: a message only. closeTime: seconds until the close button works.
  void Show_AwardTips(std::string_view _UIName, const std::vector<std::shared_ptr<::Item_Data>>* _item_List,
                      const std::string& title, const std::string& content, float closeTime);
  // IAwardTipsView: a title and a message, no items (the lost-run message).
  void Show_AwardTips(const std::string& _UIName, const std::string& title, const std::string& content,
                      float closeTime) override;
  void HideTips(std::string_view _UIName);
  // Destroys the view and takes the panel out of the registry.
  void DestroyUI(IPanel* _IPanel);
  // 0 side pull, 1 show scale, 2 hide scale (then deactivates, and destroys
  // panels that ask for it); 0.2 s each.
  void UIAnimation(int _AniType, platform::Node* activePanel, IPanel* panel);

  // The phone's back gesture (and any other "close what is on top" key): the
  // open panel drawn on top is closed by pressing its close button, so it
  // closes exactly as its X does, with the same sound and the same rules (a
  // close button that does not answer yet refuses). False when nothing
  // closable is open or the press was refused.
  bool Back();
  // The open panels a close button would close (what back can still close).
  int Back_Depth() const;

  // The registered panel of that name, or null.
  IPanel* Get_Panel(std::string_view _UIName) const;

  // IGameDataChange: the currencies raise the event through these.
  bool HasGameDataChangeSubscribers() const override;
  void RaiseGameDataChange(int code) override;

  static constexpr float AniTime = 0.2f;

 private:
  // A panel registered under that name, or null with an error log.
  IPanel* Require(std::string_view _UIName) const;
  std::shared_ptr<IPanel> Shared(IPanel* panel) const;
  // Open panels with a close button, bottom first (draw order).
  std::vector<IPanel*> Closable_Panels() const;
  // A popup (second-level or tips panel) opened or closed: a press that
  // lands right after routes nothing.
  static void Screen_Changed();
};
