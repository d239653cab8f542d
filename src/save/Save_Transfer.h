#pragma once
// The save the player owns: export, import, the rolling backups and their
// restore. Backups live in "<data>/backups" as archives (Save_Archive): one
// when a session starts with a save different from the newest backup, and
// one of the current save before an import or a restore replaces it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SaveBackups.h"

class Save_Transfer {
 public:
  struct Result {
    bool ok = false;
    std::string message;  // for the player
  };
  struct BackupInfo {
    std::filesystem::path file;
    std::string taken;  // "2026-12-23 10:00:00"
    bool readable = false;
    int layer = 0;
    int level = 0;
  };

  static platform::SaveBackups Backups();

  // The current save (written first) and the statistics as an archive.
  static std::string Export_Text();
  // "NinefoldDescent-2026-12-23.json".
  static std::string Export_FileName();
  // Offers the archive to the player (a download and its text on the web).
  static void Export();

  // Checks `text` completely; refused, nothing changes. Accepted: the current
  // save is kept as a backup, the new one and its statistics are written, the
  // running game writes nothing more and restarts on it.
  static Result Import(std::string_view text);
  // The same with a backup file.
  static Result Restore(const std::filesystem::path& backup);
  // The current save and statistics as a new backup.
  static std::optional<std::filesystem::path> Keep_Backup();
  // At a session's start: a backup unless the newest one holds the same save.
  static void Keep_SessionBackup();
  // Newest first.
  static std::vector<BackupInfo> List_Backups();

  // The start-up found the save and its .bak unreadable: the newest readable
  // backup goes into the store. True when one was restored.
  static bool Restore_AtStartUp();
  // The start-up read a save holding values no run writes (Save_Check): the
  // file is kept aside and the first earlier copy that passes (the .bak, then
  // the newest backups) goes into the store. True when one was put in place.
  static bool Restore_EarlierCopy();
  // Tells the player once, at the login screen.
  static void Set_Notice(std::string text);
  // What the player should be told once (a restore at start-up); empty after.
  static std::string Take_Notice();

 private:
  static Result Replace(std::string_view text, const std::string& done);
};
