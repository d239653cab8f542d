// The save's text reader against the JSON library, for any bytes: it takes
// the documents the library takes; a save file read by the store gives the
// library's own values and dump; and a record read from the text reads the
// same from the library's dump of it (white space, escapes, number forms and
// keys given twice change nothing).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "core/Record_Text.h"
#include "items/Item_Data.h"
#include "platform/JsonReader.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"
#include "save/Save_Data.h"

namespace fs = std::filesystem;

namespace {

template <class V>
std::string ReadAndWrite(std::string_view text) {
  V value{};
  platform::JsonReader reader(text);
  reader.SkipByteOrderMark();
  const bool fits = Record_Text::Read(reader, value);
  if (reader.Failed() || !reader.AtEnd()) __builtin_trap();
  std::string out = fits ? "fits " : "partly ";
  Record_Text::Write(value, out);
  return out;
}

template <class V>
void ExpectSameRead(std::string_view text, const std::string& dumped) {
  if (ReadAndWrite<V>(text) != ReadAndWrite<V>(dumped)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fs::path folder = [] {
    platform::Log::SetConsoleEnabled(false);
    std::error_code error;
    const fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("fuzz_savetext_" + std::to_string(::getpid()));
  }();
  // A file that cannot be read is moved aside: start each input in an empty folder.
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path file = folder / "SaveData.json";
  const std::string text(reinterpret_cast<const char*>(data), size);
  const bool accepted = nlohmann::json::accept(text);
  if (platform::JsonReader::Valid(text) != accepted) __builtin_trap();

  { std::ofstream(file, std::ios::binary | std::ios::trunc) << text; }
  platform::SaveStore store(file);
  const bool object = accepted && nlohmann::json::parse(text).is_object();
  if (store.FileExists() != object) __builtin_trap();
  if (!accepted) return 0;

  const nlohmann::json tree = nlohmann::json::parse(text);
  const std::string dumped = tree.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  ExpectSameRead<Save_Data>(text, dumped);
  ExpectSameRead<Save_ItemMap>(text, dumped);
  ExpectSameRead<std::map<std::string, std::shared_ptr<Save_Data>>>(text, dumped);
  if (!object) return 0;

  // The store's view of the file: the same text out, the same value under each key.
  if (store.Text() != dumped) __builtin_trap();
  for (const auto& [key, entry] : tree.items()) {
    if (!store.KeyExists(key)) __builtin_trap();
    std::string type = "none";
    if (entry.is_object() && entry.contains("type") && entry["type"].is_string()) type = entry["type"].get<std::string>();
    const bool typed = entry.is_object() && entry.contains("type") && entry["type"].is_string() && entry.contains("value");
    const auto value = store.Load(key, type);
    const auto valueText = store.ValueText(key, type);
    if (value.has_value() != typed || valueText.has_value() != typed) __builtin_trap();
    if (typed && (*value != entry["value"] || nlohmann::json::parse(*valueText) != entry["value"])) __builtin_trap();
    if (store.Load(key, type + "?")) __builtin_trap();
  }
  // Values saved over every other key leave the rest of the file's as they were.
  nlohmann::json expected = tree;
  store.BeginBatch();
  bool every = true;
  for (const auto& [key, entry] : tree.items()) {
    if ((every = !every)) continue;
    store.SaveText(key, "T", "1");
    expected[key] = {{"type", "T"}, {"value", 1}};
  }
  store.EndBatchUnwritten();
  if (store.Text() != expected.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) __builtin_trap();
  return 0;
}
