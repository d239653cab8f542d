/*
 * Moves whole saves between the running game's store, archive texts and the backup folder.
 * Outgoing archives are built from the store's text plus the current statistics. Import and
 * restore share one path: check the text, stage and back up the save in play, replace the store,
 * close the service to writes, then ask for a restart. The two start-up restores instead walk the
 * backups, put the first usable one into the store and leave a message in the shared notice, which
 * is handed out once.
 */
#include "save/Save_Transfer.h"

#include <cstdio>

#include "platform/Clock.h"
#include "platform/FileExchange.h"
#include "platform/FileText.h"
#include "platform/JsonFields.h"
#include "platform/SaveStore.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/RestartRequest.h"
#include "save/Game_Statistics.h"
#include "save/Save_Archive.h"
#include "save/Save_Check.h"
#include "save/sRoot_SaveManager.h"

namespace {

// A single slot: a second message set before the first is taken overwrites it.
std::string notice;

platform::DateTime Now() { return platform::Clock::Current().LocalNow(); }
int Offset() {
  const platform::Clock& clock = platform::Clock::Current();
  return clock.UtcOffsetSeconds(clock.LocalNow());
}

// Reads the store's text, not the managers' live fields, so progress must be staged or saved
// beforehand to be included. With no service, or text that does not parse to an object, the result
// is an empty object.
nlohmann::json CurrentSave() {
  sRoot_SaveManager* service = sRoot_SaveManager::instance;
  if (!service) return nlohmann::json::object();
  const nlohmann::json doc = platform::JsonFields::Parse(service->Store().Text());
  return doc.is_object() ? doc : nlohmann::json::object();
}

std::string CurrentArchive() { return Save_Archive::Write(CurrentSave(), Game_Statistics::ToJson(), Now(), Offset()); }

}  // namespace

platform::SaveBackups Save_Transfer::Backups() {
  return platform::SaveBackups(platform::Paths::DataFolder() / "backups", "SaveData");
}

std::string Save_Transfer::Export_Text() {
  // What the player has now, not what the last periodic write had.
  if (sRoot_SaveManager* service = sRoot_SaveManager::instance) service->Save_Now();
  return CurrentArchive();
}

std::string Save_Transfer::Export_FileName() {
  const platform::DateTime now = Now();
  char name[64];
  // Zero padding keeps the names in date order: 5 March 2026 gives
  // "NinefoldDescent-2026-03-05.json", 31 characters, well within the buffer.
  std::snprintf(name, sizeof name, "NinefoldDescent-%04d-%02d-%02d.json", now.Year(), now.Month(), now.Day());
  return name;
}

void Save_Transfer::Export() { platform::FileExchange::Offer(Export_FileName(), Export_Text(), "Export save"); }

// Does not stage anything itself, so the caller must do that first. An empty result means no
// backup was kept, and Replace then stops before touching the save.
std::optional<std::filesystem::path> Save_Transfer::Keep_Backup() {
  const std::string archive = CurrentArchive();
  // Only a copy that reads back whole is kept: a damaged one would stand among
  // the good backups, and be the one an import promised to keep.
  if (const Save_Archive::Checked checked = Save_Archive::Check(archive); !checked.ok) {
    platform::Log::Error("The current save does not read back (" + checked.message + "); no backup is kept");
    return std::nullopt;
  }
  return Backups().Add(archive, Now());
}

void Save_Transfer::Keep_SessionBackup() {
  const nlohmann::json save = CurrentSave();
  // The comparison uses a checksum of save and statistics rather than the archive text, because
  // the text also takes in the time of writing and would differ at each start. A change in the
  // statistics alone is therefore enough for a new backup.
  const std::string checksum = Save_Archive::ChecksumOf(save, Game_Statistics::ToJson());
  platform::SaveBackups backups = Backups();
  const auto entries = backups.List();
  if (!entries.empty())
    if (const auto text = backups.Read(entries.front().file)) {
      const nlohmann::json doc = platform::JsonFields::Parse(*text);
      if (doc.is_object() && doc.value("checksum", std::string()) == checksum) return;
    }
  backups.Add(Save_Archive::Write(save, Game_Statistics::ToJson(), Now(), Offset()), Now());
}

std::vector<Save_Transfer::BackupInfo> Save_Transfer::List_Backups() {
  std::vector<BackupInfo> out;
  platform::SaveBackups backups = Backups();
  for (const auto& entry : backups.List()) {
    BackupInfo info;
    info.file = entry.file;
    info.taken = entry.taken.ToString();
    // A file that cannot be read stays in the list with readable false and layer and level 0, so
    // the player still sees that it exists.
    if (const auto text = backups.Read(entry.file)) {
      const Save_Archive::Checked checked = Save_Archive::Check(*text);
      info.readable = checked.ok;
      info.layer = checked.layer;
      info.level = checked.level;
    }
    out.push_back(std::move(info));
  }
  return out;
}

Save_Transfer::Result Save_Transfer::Replace(std::string_view text, const std::string& done) {
  const Save_Archive::Checked checked = Save_Archive::Check(text);
  if (!checked.ok) {
    platform::Log::Warning("Save import refused: " + checked.message);
    return {false, checked.message};
  }
  sRoot_SaveManager* service = sRoot_SaveManager::instance;
  if (!service || service->WritesClosed()) return {false, "The game is restarting; try again in a moment."};
  // The save in play becomes a backup first, as it is right now (staged, not
  // written: until the backup is kept, no file changes).
  service->Save_Text();
  if (!Keep_Backup()) return {false, "The current save could not be kept as a backup; nothing was changed."};
  // Writes are still open here, so a failed replacement lets the running game carry on saving as
  // before.
  if (!service->Store().ReplaceAll(checked.save))
    return {false, "The save could not be written; the current save is kept."};
  // The managers still hold the old progress in memory. Without this, a later save from them would
  // overwrite the imported one before the restart.
  service->Close_Writes();
  // Statistics follow the save, so a failure above leaves the current ones untouched.
  Game_Statistics::FromJson(checked.stats);
  Game_Statistics::Save(true);
  platform::Log::Info("Save replaced (" + done + "): layer " + std::to_string(checked.layer) + ", level " +
                      std::to_string(checked.level));
  platform::RestartRequest::Raise();
  return {true, done + ": layer " + std::to_string(checked.layer) + ", level " + std::to_string(checked.level) +
                    ". The game restarts."};
}

Save_Transfer::Result Save_Transfer::Import(std::string_view text) { return Replace(text, "Save imported"); }

Save_Transfer::Result Save_Transfer::Restore(const std::filesystem::path& backup) {
  // The text is in memory before Replace adds its own backup, so the restore no longer depends on
  // this file staying in the folder.
  const auto text = Backups().Read(backup);
  if (!text) return {false, "That backup can no longer be read; nothing was changed."};
  return Replace(*text, "Backup restored");
}

bool Save_Transfer::Restore_AtStartUp() {
  sRoot_SaveManager* service = sRoot_SaveManager::instance;
  if (!service) return false;
  platform::SaveBackups backups = Backups();
  for (const auto& entry : backups.List()) {
    const auto text = backups.Read(entry.file);
    if (!text) continue;
    const Save_Archive::Checked checked = Save_Archive::Check(*text);
    if (!checked.ok) continue;
    // A failed write ends the search: the store is the obstacle, not this backup.
    if (!service->Store().ReplaceAll(checked.save)) return false;
    Game_Statistics::FromJson(checked.stats);
    Game_Statistics::Save(true);
    // The first 16 characters drop the seconds: "2026-12-23 10:00:00" becomes "2026-12-23 10:00".
    const std::string taken = entry.taken.ToString().substr(0, 16);
    platform::Log::Error("Save and its backup were unreadable (kept aside); restored the backup " +
                         entry.file.string());
    notice = "Save restored from the backup of " + taken;
    return true;
  }
  return false;
}

namespace {

// True when a save document reads whole and passes every value check, as the
// start-up would read it.
bool ReadsClean(const nlohmann::json& doc) {
  if (!doc.is_object()) return false;
  // A separate store and record take the trial read, so the live ones stay as they are whatever
  // the document holds.
  platform::SaveStore scratch("");
  scratch.SetAll(doc);
  Save_Data record;
  if (!sRoot_SaveManager::Read_Record(scratch, record).empty()) return false;
  // Must come before the check: after a table update, an otherwise good copy still carries old
  // item rows and would be judged by them. The change stays in the local record; the document is
  // not altered.
  Save_Check::Follow_Tables(record);
  return Save_Check::Check(record).Ok();
}

}  // namespace

bool Save_Transfer::Restore_EarlierCopy() {
  sRoot_SaveManager* service = sRoot_SaveManager::instance;
  if (!service) return false;
  platform::SaveStore& store = service->Store();
  nlohmann::json save;
  std::optional<nlohmann::json> stats;
  std::string from;
  // If the store was itself loaded from the .bak, that file is the source of the bad values and is
  // passed over.
  if (!store.LoadedFromBackup())
    if (const auto text = platform::FileText::Read(store.BackupFile())) {
      nlohmann::json doc = platform::JsonFields::Parse(*text);
      if (ReadsClean(doc)) {
        save = std::move(doc);
        from = "the previous save";
      }
    }
  if (from.empty()) {
    platform::SaveBackups backups = Backups();
    for (const auto& entry : backups.List()) {
      const auto text = backups.Read(entry.file);
      if (!text) continue;
      const Save_Archive::Checked checked = Save_Archive::Check(*text);
      if (!checked.ok) continue;
      save = checked.save;
      stats = checked.stats;
      from = "the backup of " + entry.taken.ToString().substr(0, 16);
      break;
    }
  }
  if (from.empty()) return false;
  // Has to happen before ReplaceAll, which puts the good copy in place of the rejected values.
  const auto aside = store.CopyAside();
  // A folder that cannot be written still plays the good copy.
  if (!store.ReplaceAll(save)) store.SetAll(save);
  // Set only when an archive was used. The .bak holds just the save, so the current statistics
  // then stay.
  if (stats) {
    Game_Statistics::FromJson(*stats);
    Game_Statistics::Save(true);
  }
  platform::Log::Error("Save file held values no game writes" +
                       (aside ? " (kept as " + aside->string() + ")" : std::string()) + "; " + from + " is used");
  notice = "Your save held values the game cannot use. It was kept aside and " + from + " was loaded.";
  return true;
}

void Save_Transfer::Set_Notice(std::string text) { notice = std::move(text); }

std::string Save_Transfer::Take_Notice() {
  std::string out;
  out.swap(notice);
  return out;
}
