/*
 * Decides whether authoring files are usable tables and reports the first fault as text. The
 * folder check lists the ".csv" files, sorts them and passes the bytes of each to the single-table
 * check, stopping at the first answer. That check decodes GBK, splits the text into rows at CR LF,
 * and compares the cell count of each row with the header's.
 */
#include "TableSourceCheck.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/TextEncoding.h"

namespace fs = std::filesystem;

namespace {

bool IsColumnName(const std::string& cell) {
  if (cell.empty()) return false;
  return std::all_of(cell.begin(), cell.end(), [](unsigned char c) {
    return c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  });
}

// Cells of one row; commas inside quotes belong to the cell.
std::vector<std::string> Cells(const std::string& row) {
  // Starts with one cell, so an empty row counts as one and "1,a," as three. Quotes only switch
  // the state and are dropped: 2,"b,c" gives the two cells 2 and b,c.
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (char c : row) {
    if (c == '"') quoted = !quoted;
    else if (c == ',' && !quoted) cells.emplace_back();
    else cells.back() += c;
  }
  return cells;
}

}  // namespace

std::optional<std::string> TableSourceCheck::TableProblem(const std::string& bytes, const std::string& where) {
  const auto text = platform::TextEncoding::ToUtf8(bytes, "GBK");
  if (!text) return where + ": not GBK text";
  const std::string& body = *text;
  if (body.empty()) return where + ": empty, not a table";
  if (body.find("\r\n") == std::string::npos) return where + ": no row ends in CR LF, not a table";
  std::vector<std::string> rows;
  std::size_t start = 0;
  // Text after the last CR LF still becomes a row, so a final line without an ending is checked
  // too. A lone LF does not split a row.
  while (start < body.size()) {
    const std::size_t end = body.find("\r\n", start);
    rows.push_back(body.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  const auto header = Cells(rows.front());
  for (const auto& name : header)
    if (!IsColumnName(name)) return where + ": line 1 is not a header of column names (\"" + name.substr(0, 40) + "\")";
  // Row 0 is the header, so index r is line r + 1 of the file. An empty row between others counts
  // one cell and is refused under a header of two.
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const std::size_t count = Cells(rows[r]).size();
    if (count != header.size())
      return where + ": line " + std::to_string(r + 1) + " has " + std::to_string(count) + " cells, the header " +
             std::to_string(header.size());
  }
  return std::nullopt;
}

std::optional<std::string> TableSourceCheck::FirstProblem(const fs::path& sourceFolder) {
  std::error_code error;
  if (!fs::is_directory(sourceFolder, error)) return sourceFolder.string() + ": no such folder";
  std::vector<fs::path> tables;
  // increment(error) stores a failure where ++ would throw. The loop then stops, and the test
  // after it keeps a partial listing from passing as complete.
  for (auto it = fs::recursive_directory_iterator(sourceFolder, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error))
    if (it->is_regular_file(error) && it->path().extension() == ".csv") tables.push_back(it->path());
  if (error) return sourceFolder.string() + ": cannot be listed: " + error.message();
  // Directory order is unspecified; sorting makes the same folder name the same first problem on
  // each run.
  std::sort(tables.begin(), tables.end());
  for (const auto& table : tables) {
    // Binary mode keeps the CR LF pairs that TableProblem looks for on platforms that translate
    // line ends.
    std::ifstream in(table, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // Catches a file that did not open. An empty file sets the fail state on `bytes` and not on
    // `in`, so it goes on and is reported as empty.
    if (!in) return table.string() + ": cannot be read";
    if (auto problem = TableProblem(bytes.str(), table.string())) return problem;
  }
  return std::nullopt;
}
