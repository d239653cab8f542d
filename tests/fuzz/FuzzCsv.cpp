// The table dialect (steps included) and the lookups over whatever the parser makes of the bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Data_LoadCSV.h"
#include "core/Table_Steps.h"
#include "core/sRoot_ConfigManger.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    platform::Log::SetConsoleEnabled(false);
    return true;
  }();
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const CsvTable plain = Data_LoadCSV::CsvToList(text);
  for (const CsvTable::Row row : plain)
    if (row.empty()) __builtin_trap();  // every row the parser keeps has a cell
  const std::optional<CsvTable> read = Table_Steps::Read(text, nullptr);
  if (!text.starts_with(Table_Steps::kMarker) && read != plain) __builtin_trap();

  sRoot_ConfigManger config;
  config.AddTable("t", text);
  if (!read) return 0;  // damaged steps: logged, nothing stored
  const CsvTable& table = *read;
  if (config.Get_CsvMaxRow("t") != static_cast<int>(table.size())) __builtin_trap();
  std::vector<std::string> header;
  if (!table.empty())
    for (std::string_view cell : table[0]) header.emplace_back(cell);
  for (int id = -1; id < 4; ++id) {
    config.GetDataByIDAndName("t", id, "id");
    for (const std::string& column : header) config.GetDataByIDAndName("t", id, column);
  }
  return 0;
}
