// The import check, for any bytes, against the game's real tables: it answers
// (never crashes, never recurses into a deep text), an accepted archive holds
// a save every value check passes and that reads back the same, and mending
// any record it reads leaves one the checks pass.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/GameServices.h"
#include "platform/JsonReader.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SaveStore.h"
#include "save/Save_Archive.h"
#include "save/Save_Check.h"
#include "save/Save_Data.h"
#include "save/sRoot_SaveManager.h"

namespace fs = std::filesystem;

namespace {

// The record as the start-up would read it from a save document.
Save_Data Read(const nlohmann::json& save) {
  platform::SaveStore store("");
  store.SetAll(save);
  Save_Data record;
  sRoot_SaveManager::Read_Record(store, record);
  return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = [] {
    platform::Log::SetConsoleEnabled(false);
    std::error_code error;
    const fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path folder = base / ("fuzz_import_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    platform::Paths::SetDataFolder(folder);
    // The tables, the save service and the texts, once: the checks read the tables.
    GameServices::Start();
    return true;
  }();
  (void)started;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Save_Archive::Checked checked = Save_Archive::Check(text);
  if (checked.ok != checked.message.empty()) __builtin_trap();
  if (checked.ok) {
    if (!Save_Check::Check(Read(checked.save)).Ok()) __builtin_trap();
    // What an export of it would write reads back to the same values.
    const std::string again = Save_Archive::Write(checked.save, checked.stats, platform::DateTime::FromParts(2026, 12, 23, 10, 0, 0), 0);
    const Save_Archive::Checked reread = Save_Archive::Check(again);
    if (!reread.ok || reread.save != checked.save) __builtin_trap();
  }
  // Any object under "save" (checksum or not), read and mended, passes.
  if (size <= Save_Archive::MaxTextBytes && platform::JsonReader::Depth(text, Save_Archive::MaxDepth) <= Save_Archive::MaxDepth) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_object() && doc.contains("save") && doc["save"].is_object()) {
      Save_Data record = Read(doc["save"]);
      Save_Check::Mend(record);
      if (!Save_Check::Check(record).Ok()) __builtin_trap();
    }
  }
  return 0;
}
