// Whatever bytes are in the save file, loading gives a record or a new one and
// never writes over a file it could not read.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "save/sRoot_SaveManager.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fs::path folder = [] {
    platform::Log::SetConsoleEnabled(false);
    // Memory-backed when there is one: every input is written to disk several times.
    std::error_code error;
    const fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path f = base / ("fuzz_save_" + std::to_string(::getpid()));
    platform::Paths::SetDataFolder(f);
    return f;
  }();
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path file = folder / "SaveData.json";
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  { std::ofstream(file, std::ios::binary) << bytes; }

  {
    sRoot_SaveManager save;
    save.Awake();
    save.cDataSave->GemNum += 1;
    save.SaveAll();
    save.SaveAll();
  }
  // The bytes survive either as the file (readable, then rewritten from it) or aside.
  std::error_code error;
  if (fs::exists(folder / "SaveData.json.broken1", error)) {
    std::ifstream in(folder / "SaveData.json.broken1", std::ios::binary);
    std::stringstream kept;
    kept << in.rdbuf();
    if (kept.str() != bytes) __builtin_trap();
  }
  sRoot_SaveManager again;
  again.Awake();
  return 0;
}
