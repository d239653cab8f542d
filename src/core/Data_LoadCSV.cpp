/*
 * Splits a table's text into cells in a single pass, carrying the cell built so far, whether it is
 * inside quotes, and whether the cell has no unquoted character yet.
 */
#include "core/Data_LoadCSV.h"

CsvTable Data_LoadCSV::CsvToList(std::string_view tabelText) {
  CsvTable table;
  std::string_view text = tabelText;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

  std::string cell;
  bool inQuotes = false;
  bool atCellStart = true;
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char c = text[i];
    if (inQuotes) {
      if (c == '"') {
        // Two quotes inside a quoted cell stand for one, so "a""b" in quotes reads as a"b.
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
      if (!cell.empty() || atCellStart) table.AddCell(cell);
      cell.clear();
      table.EndRow();
      if (i + 1 < n && text[i + 1] == '\n') ++i;
      atCellStart = true;
    } else if (c == ',') {
      table.AddCell(cell);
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
  // Text ending in "a," still gets its empty second cell, while text ending in a row break has no
  // open row and gains no extra one.
  if (!cell.empty() || (atCellStart && table.RowOpen())) table.AddCell(cell);
  if (table.RowOpen()) table.EndRow();
  table.Shrink();
  return table;
}
