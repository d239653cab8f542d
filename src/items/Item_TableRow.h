#pragma once
// Whether a table has a row for an id, asked before a record is loaded so that
// a missing row caches nothing: the lookup's own error line reports it once,
// instead of a record of "not found" texts parsed as numbers.
#include <string_view>

class Item_TableRow {
 public:
  // Looked up in the table's row index. `column` is any column the record
  // reads (its first one); it names the missing row in the error line.
  static bool Exists(std::string_view table, int id, std::string_view column);
};
