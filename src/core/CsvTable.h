#pragma once
// The cells of one configuration table, stored compactly: every cell's text
// back to back in one string, and where each cell and each row ends. The
// tables hold some 200,000 cells; one string object per cell cost more than
// ten times the text itself.
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class CsvTable {
 public:
  // One row's cells, a view into its table (valid while the table lives).
  class Row {
   public:
    Row(const CsvTable* table, std::size_t first, std::size_t end) : table_(table), first_(first), end_(end) {}
    std::size_t size() const { return end_ - first_; }
    bool empty() const { return end_ == first_; }
    std::string_view operator[](std::size_t c) const { return table_->Cell(first_ + c); }

    class iterator {
     public:
      iterator(const CsvTable* table, std::size_t cell) : table_(table), cell_(cell) {}
      std::string_view operator*() const { return table_->Cell(cell_); }
      iterator& operator++() { ++cell_; return *this; }
      bool operator!=(const iterator& other) const { return cell_ != other.cell_; }
      bool operator==(const iterator& other) const { return cell_ == other.cell_; }

     private:
      const CsvTable* table_;
      std::size_t cell_;
    };
    iterator begin() const { return {table_, first_}; }
    iterator end() const { return {table_, end_}; }

   private:
    const CsvTable* table_;
    std::size_t first_;
    std::size_t end_;
  };

  CsvTable() = default;
  // Rows of cell texts, as a test writes them down.
  CsvTable(std::initializer_list<std::initializer_list<std::string_view>> rows);

  std::size_t size() const { return rowEnds_.size(); }
  bool empty() const { return rowEnds_.empty(); }
  Row operator[](std::size_t r) const { return {this, r == 0 ? 0 : rowEnds_[r - 1], rowEnds_[r]}; }

  class iterator {
   public:
    iterator(const CsvTable* table, std::size_t row) : table_(table), row_(row) {}
    Row operator*() const { return (*table_)[row_]; }
    iterator& operator++() { ++row_; return *this; }
    bool operator!=(const iterator& other) const { return row_ != other.row_; }
    bool operator==(const iterator& other) const { return row_ == other.row_; }

   private:
    const CsvTable* table_;
    std::size_t row_;
  };
  iterator begin() const { return {this, 0}; }
  iterator end() const { return {this, size()}; }

  // Building: cells are added to the open row; EndRow closes it.
  void AddCell(std::string_view text);
  void EndRow();
  // Cells added since the last EndRow.
  bool RowOpen() const { return cellEnds_.size() > (rowEnds_.empty() ? 0 : rowEnds_.back()); }
  // Gives back the building room (called once the table is complete).
  void Shrink();

  bool operator==(const CsvTable& other) const;

 private:
  std::string_view Cell(std::size_t i) const {
    const std::uint32_t start = i == 0 ? 0 : cellEnds_[i - 1];
    return std::string_view(text_).substr(start, cellEnds_[i] - start);
  }

  std::string text_;
  std::vector<std::uint32_t> cellEnds_;  // offset in text_ just past each cell
  std::vector<std::uint32_t> rowEnds_;   // index in cellEnds_ just past each row's last cell
};

// Readable failures in tests: {{"id", "v"}, {"1", "2"}}.
std::ostream& operator<<(std::ostream& out, const CsvTable& table);
