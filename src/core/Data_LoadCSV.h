#pragma once
// The configuration tables' comma-separated dialect: rows end at CR or CR LF
// (a lone LF stays in its cell), quoted cells may hold commas, line breaks and
// doubled quotes, nothing is trimmed.
#include <string_view>

#include "core/CsvTable.h"

class Data_LoadCSV {
 public:
  // Rows of cell texts. An empty text gives an empty table; a UTF-8 byte-order
  // mark at the start is not part of the first cell.
  static CsvTable CsvToList(std::string_view tabelText);
};
