#pragma once
// The settings screen, a second-level panel inside the castle: sound, volume,
// reduced motion and number style; export and import of the save; the rolling
// backups with a confirmed restore; the player's statistics. Three pages
// under three tabs.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/IPanel.h"

class cPanel_Settings : public IPanel {
 public:
  static constexpr int PageSettings = 0;
  static constexpr int PageBackups = 1;
  static constexpr int PageStats = 2;

  void OnCreate() override;
  // The base entry, then the settings page, every label current.
  void OnEner() override;
  void OnExit() override {}
  // Back first answers an open restore question with No, then closes.
  platform::Node* Close_Button() const override;

  void Show_Page(int page);
  void Button_Sound();
  void Button_Volume(int step);
  void Button_Motion();
  void Button_Numbers();
  void Button_Export();
  void Button_Import();
  void Button_Backup(int row);
  void Button_ConfirmRestore();
  void Button_CancelRestore();

  // "1h 02m 03s".
  static std::string Format_Duration(long long seconds);

 private:
  void Wire(std::string_view path, std::function<void()> action);
  void SetText(std::string_view path, const std::string& text);
  void SetActive(std::string_view path, bool active);
  void Refresh_Settings();
  void Refresh_Backups();
  void Refresh_Stats();
  void Status(const std::string& text);

  bool wired_ = false;
  int page_ = PageSettings;
  std::vector<std::filesystem::path> backupFiles_;
  int confirmRow_ = -1;
};
