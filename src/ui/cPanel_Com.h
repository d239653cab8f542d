#pragma once
// The common bar, over every main panel: five bottom tabs that switch the
// main panel, and the gold, gem and talent-point counters, which follow the
// game-data-changed event.
#include <string>

#include "platform/NodeRef.h"
#include "ui/IPanel.h"

class cPanel_Com : public IPanel {
 public:
  // Name of the selected bottom button, empty until the first selection.
  std::string nowBtn;
  // Counter nodes and the nodes of their labels.
  platform::NodeRef Status_Gold;
  platform::NodeRef Text_Gold;
  platform::NodeRef Status_Gem;
  platform::NodeRef Text_Gem;
  platform::NodeRef Status_Talent;
  platform::NodeRef Text_Talent;

  ~cPanel_Com() override;

  // Subscribes to the event, fills the counters, wires the tabs and opens
  // the battle panel.
  void OnCreate() override;
  void Btn_AddListener();
  // Opens the panel of tab _btnid (0..4); the selected tab again does nothing.
  void btn_Click(int _btnid);
  // Shows or hides the highlight (first child) of the named tab.
  void Btn_Selecet(const std::string& _btn, bool _bool);
  // 1 gold, 2 gems, 4 talent points; "###,###", and "0" for nothing.
  void Update_GameValue(int chgType);

  // A counter's text: group separators above 0, else "0".
  static std::string Format_Counter(long long value);

 private:
  platform::NodeRef LabelIn(const platform::NodeRef& status, const char* labelName) const;
  static void Write(const platform::NodeRef& labelNode, long long value);
  int subscription_ = 0;
};
