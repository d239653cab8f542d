#include "save/Save_Transfer.h"

#include <cstdio>

#include "app/GameBoot.h"
#include "platform/Clock.h"
#include "platform/FileExchange.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "save/Game_Statistics.h"
#include "save/Save_Archive.h"
#include "save/sRoot_SaveManager.h"

namespace {

std::string notice;

platform::DateTime Now() { return platform::Clock::Current().LocalNow(); }
int Offset() {
  const platform::Clock& clock = platform::Clock::Current();
  return clock.UtcOffsetSeconds(clock.LocalNow());
}

nlohmann::json CurrentSave() {
  sRoot_SaveManager* service = sRoot_SaveManager::instance;
  if (!service) return nlohmann::json::object();
  const nlohmann::json doc = nlohmann::json::parse(service->Store().Text(), nullptr, false);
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
  std::snprintf(name, sizeof name, "NinefoldDescent-%04d-%02d-%02d.json", now.Year(), now.Month(), now.Day());
  return name;
}

void Save_Transfer::Export() { platform::FileExchange::Offer(Export_FileName(), Export_Text(), "Export save"); }

std::optional<std::filesystem::path> Save_Transfer::Keep_Backup() { return Backups().Add(CurrentArchive(), Now()); }

void Save_Transfer::Keep_SessionBackup() {
  const nlohmann::json save = CurrentSave();
  const std::string checksum = Save_Archive::ChecksumOf(save, Game_Statistics::ToJson());
  platform::SaveBackups backups = Backups();
  const auto entries = backups.List();
  if (!entries.empty())
    if (const auto text = backups.Read(entries.front().file)) {
      const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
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
  // The save in play becomes a backup first, as it is right now.
  service->Save_Now();
  if (!Keep_Backup()) return {false, "The current save could not be kept as a backup; nothing was changed."};
  if (!service->Store().ReplaceAll(checked.save))
    return {false, "The save could not be written; the current save is kept."};
  service->Close_Writes();
  Game_Statistics::FromJson(checked.stats);
  Game_Statistics::Save(true);
  platform::Log::Info("Save replaced (" + done + "): layer " + std::to_string(checked.layer) + ", level " +
                      std::to_string(checked.level));
  GameBoot::Request_Restart();
  return {true, done + ": layer " + std::to_string(checked.layer) + ", level " + std::to_string(checked.level) +
                    ". The game restarts."};
}

Save_Transfer::Result Save_Transfer::Import(std::string_view text) { return Replace(text, "Save imported"); }

Save_Transfer::Result Save_Transfer::Restore(const std::filesystem::path& backup) {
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
    if (!service->Store().ReplaceAll(checked.save)) return false;
    Game_Statistics::FromJson(checked.stats);
    Game_Statistics::Save(true);
    const std::string taken = entry.taken.ToString().substr(0, 16);
    platform::Log::Error("Save and its backup were unreadable (kept aside); restored the backup " +
                         entry.file.string());
    notice = "Save restored from the backup of " + taken;
    return true;
  }
  return false;
}

std::string Save_Transfer::Take_Notice() {
  std::string out;
  out.swap(notice);
  return out;
}
