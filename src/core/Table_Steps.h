#pragma once
// Tables in the web build's data pack are written plainly (no quotes, rows
// ending CR LF) behind a first line, "#steps 0 2 13", naming the number
// columns kept as steps: each cell holds the difference from the cell above.
// Brotli packs that far tighter (the layer table's id and layer columns count
// up by one for 20,000 rows). The pack's tool is apps/web/pack_resources.py;
// reading puts the numbers back, so the game sees exactly the cells of the
// table file. A packed table reads in parts of a few rows, so the page's
// start never holds the main thread long for the 20,000-row table.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CsvTable.h"

class Table_Steps {
 public:
  // The marker line's opening; a table file itself never starts with it.
  static constexpr std::string_view kMarker = "#steps ";

  // A text without the marker line is read as it stands (Data_LoadCSV), at the first Step.
  explicit Table_Steps(std::string text);

  // Reads up to `rows` more rows; true while some are left. Stops for good at
  // the first fault: the marker line or a stepped cell not well-formed, a row
  // not ending in CR LF, a quote, or a sum leaving the 64-bit range.
  bool Step(std::size_t rows);
  const std::optional<std::string>& Error() const { return error_; }
  // How much of the text is read, 0 to 1.
  double Share() const { return done_ || text_.empty() ? 1.0 : static_cast<double>(at_) / text_.size(); }
  // The table read so far (whole once Step returned false without an error).
  CsvTable Take();

  // All at once: the table, or nullopt with the reason in *error.
  static std::optional<CsvTable> Read(std::string_view text, std::string* error);

 private:
  bool Begin();
  bool Fail(std::string why);

  std::string text_;
  std::size_t at_ = 0;  // where the next row starts
  std::size_t row_ = 0;
  bool begun_ = false;
  bool done_ = false;
  std::vector<bool> stepped_;
  std::vector<std::int64_t> sums_;
  CsvTable table_;
  std::optional<std::string> error_;
};
