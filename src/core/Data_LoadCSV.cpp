#include "core/Data_LoadCSV.h"

CsvTable Data_LoadCSV::CsvToList(std::string_view tabelText) {
  CsvTable table;
  std::string_view text = tabelText;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

  CsvRow row;
  std::string cell;
  bool inQuotes = false;
  bool atCellStart = true;
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char c = text[i];
    if (inQuotes) {
      if (c == '"') {
        if (i + 1 < n && text[i + 1] == '"') {
          cell += '"';
          ++i;
        } else {
          inQuotes = false;
        }
      } else {
        cell += c;
      }
      continue;
    }
    if (c == '\r') {
      if (!cell.empty() || atCellStart) row.push_back(std::move(cell));
      cell.clear();
      table.push_back(std::move(row));
      row.clear();
      if (i + 1 < n && text[i + 1] == '\n') ++i;
      atCellStart = true;
    } else if (c == ',') {
      row.push_back(std::move(cell));
      cell.clear();
      atCellStart = true;
    } else if (c == '"' && atCellStart) {
      // Opening a quote leaves the at-cell-start flag alone: an empty quoted
      // cell at the end of a row still counts as a cell.
      inQuotes = true;
    } else {
      cell += c;
      atCellStart = false;
    }
  }
  if (!cell.empty() || (atCellStart && !row.empty())) row.push_back(std::move(cell));
  if (!row.empty()) table.push_back(std::move(row));
  return table;
}
