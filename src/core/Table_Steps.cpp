/*
 * Unpacks table text in which chosen integer columns hold differences between rows, a bounded
 * number of rows per call. Begin reads the marker line's column numbers, Step adds each difference
 * to that column's running sum and stores the sum as the cell, and Take hands the table over once
 * Step has returned false without an error. Text without the marker goes whole to the CSV parser.
 */
#include "core/Table_Steps.h"

#include <algorithm>
#include <charconv>

#include "core/Data_LoadCSV.h"

namespace {

// The whole text must be one number: "-12" passes, while "", "+5" and "12x" fail.
bool ParseInt(std::string_view s, std::int64_t& out) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  const auto [ptr, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

Table_Steps::Table_Steps(std::string text) : text_(std::move(text)) {}

// Returns false so that callers can stop and report in one statement; done_ keeps later Step calls
// from resuming.
bool Table_Steps::Fail(std::string why) {
  error_ = std::move(why);
  done_ = true;
  return false;
}

// False means there are no rows to step through: either the plain table is already complete or an
// error is set.
bool Table_Steps::Begin() {
  begun_ = true;
  const std::string_view text = text_;
  if (!text.starts_with(kMarker)) {
    table_ = Data_LoadCSV::CsvToList(text);
    done_ = true;
    return false;
  }
  const std::size_t lineEnd = text.find("\r\n");
  if (lineEnd == std::string_view::npos) return Fail("the steps line has no end");
  std::string_view list = text.substr(kMarker.size(), lineEnd - kMarker.size());
  while (!list.empty()) {
    const std::size_t space = list.find(' ');
    std::int64_t column = 0;
    // The upper limit also bounds the resize below, so a wild number cannot claim huge memory.
    if (!ParseInt(list.substr(0, space), column) || column < 0 || column > 4096)
      return Fail("the steps line names no column: \"" + std::string(list.substr(0, space)) + "\"");
    // Columns "0 3" give four flags, with 0 and 3 set.
    if (stepped_.size() <= static_cast<std::size_t>(column)) stepped_.resize(column + 1, false);
    stepped_[column] = true;
    list = space == std::string_view::npos ? std::string_view() : list.substr(space + 1);
  }
  sums_.assign(stepped_.size(), 0);
  at_ = lineEnd + 2;
  // Rows are split at bare commas below, so a quoted cell would be cut wrongly.
  if (text.find('"', at_) != std::string_view::npos) return Fail("a packed table holds a quote");
  return true;
}

// True means call again. When the budget runs out exactly at the last row, the next call finds the
// end.
bool Table_Steps::Step(std::size_t rows) {
  if (done_) return false;
  if (!begun_ && !Begin()) return false;
  const std::string_view text = text_;
  char digits[24];
  for (std::size_t n = 0; n < rows; ++n) {
    if (at_ >= text.size()) {
      table_.Shrink();
      done_ = true;
      return false;
    }
    std::size_t end = text.find("\r\n", at_);
    // The last row may lack its line end.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at_, end - at_);
    at_ = std::min(text.size(), end + 2);
    const auto where = [&] { return "row " + std::to_string(row_ + 1); };
    if (line.find_first_of("\r\n") != std::string_view::npos) return Fail(where() + " does not end with CR LF");
    std::size_t c = 0;
    for (;; ++c) {
      const std::size_t comma = line.find(',');
      const std::string_view cell = line.substr(0, comma);
      // The header row holds the columns' names.
      if (row_ == 0 || c >= stepped_.size() || !stepped_[c]) {
        table_.AddCell(cell);
      } else {
        std::int64_t step = 0;
        if (!ParseInt(cell, step))
          return Fail(where() + " column " + std::to_string(c) + " is no step: \"" + std::string(cell) + "\"");
        // Steps 100, 5, -2 in successive rows become 100, 105, 103; the first data row adds to
        // zero.
        if (__builtin_add_overflow(sums_[c], step, &sums_[c]))
          return Fail(where() + " column " + std::to_string(c) + " leaves the number range");
        const auto written = std::to_chars(digits, digits + sizeof digits, sums_[c]);
        table_.AddCell(std::string_view(digits, written.ptr - digits));
      }
      if (comma == std::string_view::npos) break;
      line.remove_prefix(comma + 1);
    }
    // Here c is the index of the row's last cell. A row too short to reach the last stepped column
    // would leave that sum behind, so it is refused; the header is exempt.
    if (row_ > 0 && c + 1 < stepped_.size())
      return Fail(where() + " has no column " + std::to_string(stepped_.size() - 1));
    table_.EndRow();
    ++row_;
  }
  return true;
}

CsvTable Table_Steps::Take() { return std::move(table_); }

std::optional<CsvTable> Table_Steps::Read(std::string_view text, std::string* error) {
  // A plain table is parsed from the text itself, without a copy for a reader.
  if (!text.starts_with(kMarker)) return Data_LoadCSV::CsvToList(text);
  Table_Steps reader{std::string(text)};
  // With no practical row limit, one call runs to the end or to an error.
  while (reader.Step(SIZE_MAX)) {
  }
  if (reader.Error()) {
    if (error) *error = *reader.Error();
    return std::nullopt;
  }
  return reader.Take();
}
