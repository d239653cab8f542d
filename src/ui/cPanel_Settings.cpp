/*
 * Runs the three pages of the settings screen. The first creation wires buttons by node path, and
 * each entry clears the status line and opens the settings page. Show_Page is the hub: it
 * activates one page, colours its tab and rereads that page's data, so labels come from the stored
 * values and not from copies kept here. A restore takes two steps that share backupFiles_ and
 * confirmRow_: tapping a row stores its index and opens the question, and Yes restores the file at
 * that index.
 */
#include "ui/cPanel_Settings.h"

#include <cstdio>

#include "platform/Button.h"
#include "platform/Color.h"
#include "platform/FileExchange.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "save/Game_Statistics.h"
#include "save/Save_Transfer.h"
#include "ui/Game_Settings.h"
#include "ui/Tool.h"
#include "ui/UI_Manager.h"
#include "ui/sRoot_MsgTip.h"
#include "ui/sRoot_SoundManger.h"
#include "ui/View_Kit.h"

namespace {

constexpr int kBackupRows = 6;
constexpr int kToastError = 1;
// An index into kPages and kTabs is also the page constant (0 settings, 1 backups, 2 statistics),
// so both arrays must keep that order.
constexpr const char* kPages[] = {"Card/Page_Settings", "Card/Page_Backups", "Card/Page_Stats"};
constexpr const char* kTabs[] = {"Card/Tab_Settings", "Card/Tab_Backups", "Card/Tab_Stats"};

std::string OnOff(bool on) { return on ? "On" : "Off"; }

}  // namespace

void cPanel_Settings::Wire(std::string_view path, std::function<void()> action) {
  platform::Node* view = View();
  platform::Node* node = view ? view->Find(path) : nullptr;
  auto* button = node ? node->GetComponent<platform::Button>() : nullptr;
  // A path that leads to no button is passed over silently, so renaming a node in the layout drops
  // its action without any error.
  if (!button) return;
  // Buttons on hidden pages are wired too, so each plays the click itself.
  button->AddListener([action = std::move(action)] {
    if (sRoot_SoundManger::instance) sRoot_SoundManger::instance->AudioPlay_AtPoint("Clicked");
    action();
  });
}

void cPanel_Settings::SetText(std::string_view path, const std::string& text) { ui::SetText(View(), path, text); }

void cPanel_Settings::SetActive(std::string_view path, bool active) { ui::SetActive(View(), path, active); }

void cPanel_Settings::OnCreate() {
  IPanel::OnCreate();
  // Listeners are wired on the first creation only. With a second set, one tap on Sound would
  // toggle it twice and end where it began.
  if (wired_) return;
  wired_ = true;
  Wire("Card/Button_Back", [this] {
    if (ui_manager) ui_manager->HideUILv2(name);
  });
  for (int page = 0; page < 3; ++page) Wire(kTabs[page], [this, page] { Show_Page(page); });
  Wire("Card/Page_Settings/Button_Sound", [this] { Button_Sound(); });
  Wire("Card/Page_Settings/Button_VolumeDown", [this] { Button_Volume(-10); });
  Wire("Card/Page_Settings/Button_VolumeUp", [this] { Button_Volume(10); });
  Wire("Card/Page_Settings/Button_Motion", [this] { Button_Motion(); });
  Wire("Card/Page_Settings/Button_Numbers", [this] { Button_Numbers(); });
  Wire("Card/Page_Settings/Button_Export", [this] { Button_Export(); });
  Wire("Card/Page_Settings/Button_Import", [this] { Button_Import(); });
  for (int row = 0; row < kBackupRows; ++row)
    Wire("Card/Page_Backups/BackupList/Backup" + std::to_string(row), [this, row] { Button_Backup(row); });
  Wire("Card/Page_Backups/Panel_Confirm/Button_ConfirmYes", [this] { Button_ConfirmRestore(); });
  Wire("Card/Page_Backups/Panel_Confirm/Button_ConfirmNo", [this] { Button_CancelRestore(); });
}

platform::Node* cPanel_Settings::Close_Button() const {
  platform::Node* view = View();
  if (!view) return nullptr;
  platform::Node* no = view->Find("Card/Page_Backups/Panel_Confirm/Button_ConfirmNo");
  // No is chosen only while it is active together with its parents, so a question on a hidden page
  // does not catch Back.
  if (no && no->ActiveInHierarchy()) return no;
  return view->Find("Card/Button_Back");
}

void cPanel_Settings::OnEner() {
  IPanel::OnEner();
  Status("");
  Show_Page(PageSettings);
}

void cPanel_Settings::Show_Page(int page) {
  page_ = page;
  for (int i = 0; i < 3; ++i) {
    SetActive(kPages[i], i == page);
    // The selected tab's label in gold.
    platform::Node* view = View();
    if (platform::Node* tab = view ? view->Find(std::string(kTabs[i]) + "/Text") : nullptr)
      if (auto* label = tab->GetComponent<platform::Label>())
        if (const auto colour = platform::Color::FromHex(i == page ? "#E8B64CFF" : "#F2E8D5FF")) label->color = *colour;
  }
  // Data is reread each time a page is shown. For the backups page this also withdraws an open
  // restore question.
  if (page == PageSettings) Refresh_Settings();
  else if (page == PageBackups) Refresh_Backups();
  else Refresh_Stats();
}

void cPanel_Settings::Refresh_Settings() {
  SetText("Card/Page_Settings/Button_Sound/Text", "Sound: " + OnOff(Game_Settings::Sound_On()));
  SetText("Card/Page_Settings/Text_Volume", "Volume " + std::to_string(Game_Settings::Volume()) + "%");
  SetText("Card/Page_Settings/Button_Motion/Text", "Reduced motion: " + OnOff(Game_Settings::Reduced_Motion()));
  SetText("Card/Page_Settings/Button_Numbers/Text",
          std::string("Numbers: ") + (Game_Settings::Numbers() == Game_Settings::NumberStyle::Short ? "1.2M" : "1,234,567"));
}

void cPanel_Settings::Status(const std::string& text) { SetText("Card/Page_Settings/Text_Status", text); }

void cPanel_Settings::Button_Sound() {
  Game_Settings::Set_SoundOn(!Game_Settings::Sound_On());
  Refresh_Settings();
}

void cPanel_Settings::Button_Volume(int step) {
  // No range check is made here: from 100 a step of 10 asks for 110. The label is then filled from
  // Volume(), so it shows what the settings hold, not what was asked for.
  Game_Settings::Set_Volume(Game_Settings::Volume() + step);
  Refresh_Settings();
}

void cPanel_Settings::Button_Motion() {
  Game_Settings::Set_ReducedMotion(!Game_Settings::Reduced_Motion());
  Refresh_Settings();
}

void cPanel_Settings::Button_Numbers() {
  Game_Settings::Set_Numbers(Game_Settings::Numbers() == Game_Settings::NumberStyle::Short
                                 ? Game_Settings::NumberStyle::Full
                                 : Game_Settings::NumberStyle::Short);
  Refresh_Settings();
}

void cPanel_Settings::Button_Export() {
  Save_Transfer::Export();
  Status("Your save is ready: keep the file, or copy its text.");
}

void cPanel_Settings::Button_Import() {
  Status("Choose a save file, or paste its text.");
  platform::FileExchange::Ask("Import save", [this](std::string_view text) {
    const Save_Transfer::Result result = Save_Transfer::Import(text);
    // The outcome goes to the status line and is also returned to the file exchange; a refusal
    // raises a toast as well.
    Status(result.message);
    if (!result.ok && sRoot_MsgTip::instance) sRoot_MsgTip::instance->Create_TextToast("Import refused", kToastError, 2500);
    return result.message;
  });
}

// Fills rows and backupFiles_ in one pass from the front, so a row's number is also its index in
// the vector; Button_Backup and Button_ConfirmRestore depend on that. With two backups rows 0 and
// 1 show and rows 2 to 5 are hidden; with eight, the first six are listed.
void cPanel_Settings::Refresh_Backups() {
  const auto backups = Save_Transfer::List_Backups();
  backupFiles_.clear();
  for (int row = 0; row < kBackupRows; ++row) {
    const std::string path = "Card/Page_Backups/BackupList/Backup" + std::to_string(row);
    const bool shown = row < static_cast<int>(backups.size());
    SetActive(path, shown);
    if (!shown) continue;
    const auto& b = backups[static_cast<std::size_t>(row)];
    backupFiles_.push_back(b.file);
    // The time text is cut to its first 16 characters, and a shorter one stays whole. A backup
    // that cannot be read shows no layer or level.
    SetText(path + "/Text", b.readable ? b.taken.substr(0, 16) + "   Layer " + std::to_string(b.layer) + "   Lv " +
                                             std::to_string(b.level)
                                       : b.taken.substr(0, 16) + "   (damaged)");
  }
  SetActive("Card/Page_Backups/Text_Empty", backups.empty());
  // After a rebuild the same row may stand for another file, so the earlier choice is dropped and
  // its question closed.
  confirmRow_ = -1;
  SetActive("Card/Page_Backups/Panel_Confirm", false);
}

void cPanel_Settings::Button_Backup(int row) {
  // The bound is the number of files listed, not kBackupRows: with two backups a tap on row 2 is
  // ignored.
  if (row < 0 || row >= static_cast<int>(backupFiles_.size())) return;
  confirmRow_ = row;
  platform::Node* view = View();
  std::string what;
  // The row's label is read back, so the question names the backup exactly as the list does.
  if (platform::Node* node = view ? view->Find("Card/Page_Backups/BackupList/Backup" + std::to_string(row) + "/Text")
                                  : nullptr)
    if (auto* label = node->GetComponent<platform::Label>()) what = label->text;
  SetText("Card/Page_Backups/Panel_Confirm/Text_Confirm",
          "Restore " + what + "? The current save is kept as a backup first.");
  SetActive("Card/Page_Backups/Panel_Confirm", true);
}

void cPanel_Settings::Button_ConfirmRestore() {
  // confirmRow_ is -1 until a row is tapped, and again after No or a refresh, so Yes does nothing
  // without a pending choice.
  if (confirmRow_ < 0 || confirmRow_ >= static_cast<int>(backupFiles_.size())) return;
  const Save_Transfer::Result result = Save_Transfer::Restore(backupFiles_[static_cast<std::size_t>(confirmRow_)]);
  // The message takes the place of the question in the box, which stays open so that it can be
  // read.
  SetText("Card/Page_Backups/Panel_Confirm/Text_Confirm", result.message);
  if (!result.ok && sRoot_MsgTip::instance) sRoot_MsgTip::instance->Create_TextToast("Restore refused", kToastError, 2500);
}

void cPanel_Settings::Button_CancelRestore() {
  confirmRow_ = -1;
  SetActive("Card/Page_Backups/Panel_Confirm", false);
}

std::string cPanel_Settings::Format_Duration(long long seconds) {
  // A negative count would put minus signs into the separate fields, so it is shown as zero time.
  if (seconds < 0) seconds = 0;
  char out[48];
  // Hours are not turned into days. 3723 gives 3723 / 3600 = 1, 62 % 60 = 2 and 3723 % 60 = 3, so
  // "1h 02m 03s"; 90000 gives "25h 00m 00s".
  std::snprintf(out, sizeof out, "%lldh %02lldm %02llds", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return out;
}

void cPanel_Settings::Refresh_Stats() {
  for (int i = 0; i < static_cast<int>(Stat::Count); ++i) {
    const Stat stat = static_cast<Stat>(i);
    // The enum value doubles as the row number in the layout, so reordering Stat moves the figures
    // and a new entry needs a row of its own.
    const std::string row = "Card/Page_Stats/Stat" + std::to_string(i);
    const long long value = Game_Statistics::Get(stat);
    SetText(row + "/Text_Name", Game_Statistics::Label(stat));
    const bool duration = stat == Stat::TimePlayed || stat == Stat::OfflineSecondsPaid;
    // The two durations are stored in seconds and get the time format. Other values are grouped
    // when above 0 and otherwise written as "0".
    SetText(row + "/Text_Value", duration ? Format_Duration(value) : value > 0 ? Tool::Format_Group(value) : "0");
  }
}
