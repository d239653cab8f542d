// The table dialect and the lookups over whatever the parser makes of the bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Data_LoadCSV.h"
#include "core/sRoot_ConfigManger.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    platform::Log::SetConsoleEnabled(false);
    return true;
  }();
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const CsvTable table = Data_LoadCSV::CsvToList(text);
  for (const CsvTable::Row row : table)
    if (row.empty()) __builtin_trap();  // every row the parser keeps has a cell

  sRoot_ConfigManger config;
  config.AddTable("t", text);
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
