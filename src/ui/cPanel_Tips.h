#pragma once
// The award and message panel: the items just received under a title, or a
// title with a message whose close button wakes up after a delay.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/NodeRef.h"
#include "platform/Routine.h"
#include "ui/IPanel.h"

struct Item_Data;

class cPanel_Tips : public IPanel {
 public:
  platform::NodeRef AwardList;
  // The cells made for the current showing.
  std::vector<platform::NodeRef> Go_AwardList;
  platform::NodeRef Text_title;
  platform::NodeRef Text_content;
  platform::NodeRef Btn_Back;

  // Makes one item cell (bag form) under parent. The inventory views set it;
  // until then a plain icon-and-count cell is drawn.
  using ItemCellFactory = std::function<platform::Node*(const std::shared_ptr<::Item_Data>&, platform::Node*)>;
  static ItemCellFactory MakeItemCell;

  // Finds the nodes and binds "Button_Back".
  void OnCreate() override;
  void OnEner() override { IPanel::OnEner(); }
  // Destroys this showing's cells (the manager hides the view).
  void OnExit() override;
  void ShowAwardTips(const std::vector<std::shared_ptr<::Item_Data>>* _item_List, const std::string& title,
                     const std::string& content, float closeTime) override;
  // Makes button usable again after time seconds of game time.
  static platform::Routine Btn_backEnable(platform::NodeRef button, float time);
  void Button_Back();

 private:
  static platform::Node* PlainCell(const std::shared_ptr<::Item_Data>& item, platform::Node* parent);
};
