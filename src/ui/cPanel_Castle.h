#pragma once
// The castle main panel: the doors to the shop and the daily rewards, which
// open as second-level panels inside the castle's view.
#include "ui/IPanel.h"

class cPanel_Castle : public IPanel {
 public:
  // The base entry, the idle marker, and the two doors (one handler each,
  // however often the castle is entered).
  void OnEner() override;
  // Nothing: the manager has already hidden the view.
  void OnExit() override;
  void OnPause() override { IPanel::OnPause(); }
  void OnResume() override { IPanel::OnResume(); }
  void Button_OPenShop();
  void Button_OPenDaily();
  // The settings, backups and statistics, inside the castle like the shop.
  void Button_OpenSettings();
};
