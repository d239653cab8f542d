/*
 * Turns table cells into numbers for the record loader. ParseInt and ParseFloat ignore surrounding
 * white space, demand that the rest of the cell is a number, and otherwise log the cell's place
 * and return 0. Cells holding the lookup's own failure texts also give 0, but without a second log
 * entry.
 */
#include "core/Data_GetValue.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

#include "platform/Log.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

void LogBadCell(const char* kind, std::string_view text, std::string_view table, int id, std::string_view column) {
  platform::Log::Error("Configuration table Config/csv/" + std::string(table) + ", row id " + std::to_string(id) +
                       ", column " + std::string(column) + ": \"" + std::string(text) + "\" is not " + kind +
                       "; 0 is used");
}

// A missing table, row or column has been reported by the lookup already (an
// empty table is quiet by design).
bool AlreadyReported(std::string_view text) { return text == "数据查找不到！" || text == "无此表"; }

}  // namespace

bool Data_GetValue::TryParseInt32(std::string_view text, int& out) {
  std::string_view t = Trim(text);
  bool negative = false;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  if (t.empty()) return false;
  std::int64_t value = 0;
  for (const char c : t) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
    // Stopping here keeps a long run of digits from overflowing the 64-bit value. The limit is one
    // above the largest int because 2147483648 is still valid after a minus sign; without one, the
    // range check below refuses it.
    if (value > static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 1) return false;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
  // Written only on success, so a failed parse leaves the caller's value alone.
  out = static_cast<int>(value);
  return true;
}

int Data_GetValue::ParseInt(std::string_view text, std::string_view table, int id, std::string_view column) {
  int value = 0;
  if (TryParseInt32(text, value)) return value;
  if (!AlreadyReported(text)) LogBadCell("an integer", text, table, id, column);
  return 0;
}

float Data_GetValue::ParseFloat(std::string_view text, std::string_view table, int id, std::string_view column) {
  // The copy supplies the terminating null that strtof needs and a view does not promise.
  const std::string t(Trim(text));
  if (!t.empty()) {
    char* end = nullptr;
    // strtof reports a range error through errno but does not reset it, so an old error would
    // spoil a good cell.
    errno = 0;
    const float value = std::strtof(t.c_str(), &end);
    // The whole cell must be consumed: "1.5x" stops at the x and is refused.
    if (end == t.c_str() + t.size() && errno == 0) return value;
  }
  if (!AlreadyReported(text)) LogBadCell("a number", text, table, id, column);
  return 0.0f;
}
