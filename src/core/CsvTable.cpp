/*
 * Builds, compares and prints the compact cell table.
 */
#include "core/CsvTable.h"

CsvTable::CsvTable(std::initializer_list<std::initializer_list<std::string_view>> rows) {
  for (const auto& row : rows) {
    for (std::string_view cell : row) AddCell(cell);
    EndRow();
  }
}

void CsvTable::AddCell(std::string_view text) {
  text_.append(text);
  // Adding "id" and "v" leaves the text "idv" with cell ends 2 and 3; EndRow then stores 2, the
  // number of cells so far. EndRow without new cells makes an empty row.
  cellEnds_.push_back(static_cast<std::uint32_t>(text_.size()));
}

void CsvTable::EndRow() { rowEnds_.push_back(static_cast<std::uint32_t>(cellEnds_.size())); }

void CsvTable::Shrink() {
  text_.shrink_to_fit();
  cellEnds_.shrink_to_fit();
  rowEnds_.shrink_to_fit();
}

bool CsvTable::operator==(const CsvTable& other) const {
  // The ends matter too: {"ab", "c"} and {"a", "bc"} share the text "abc".
  return text_ == other.text_ && cellEnds_ == other.cellEnds_ && rowEnds_ == other.rowEnds_;
}

std::ostream& operator<<(std::ostream& out, const CsvTable& table) {
  out << "{";
  bool firstRow = true;
  for (const CsvTable::Row row : table) {
    out << (firstRow ? "{" : ", {");
    firstRow = false;
    bool firstCell = true;
    for (std::string_view cell : row) {
      out << (firstCell ? "\"" : ", \"") << cell << "\"";
      firstCell = false;
    }
    out << "}";
  }
  return out << "}";
}
