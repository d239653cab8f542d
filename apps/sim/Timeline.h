#pragma once
// What the simulator records once per simulated minute, and the three report
// files made from it: timeline.csv, summary.json and progress.svg.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct TimelineRow {
  double minute = 0.0;
  int layer = 0;        // current layer (dungeon id modulo 100000)
  int record = 0;       // deepest layer reached
  int level = 0;
  std::int64_t gold = 0;
  int gems = 0;
  int power = 0;
  int deaths = 0;
  int talents = 0;      // talent points spent
  int items = 0;        // bag records (the counter record excluded)
  int pieces = 0;       // equipment pieces fights have dropped so far
};

class Timeline {
 public:
  void Add(const TimelineRow& row) { rows_.push_back(row); }
  const std::vector<TimelineRow>& Rows() const { return rows_; }
  bool Empty() const { return rows_.empty(); }

  // Minutes until the record first reached `layer`, or -1.
  double MinuteOfRecord(int layer) const;

  bool WriteCsv(const std::filesystem::path& file) const;
  // The chart: layers, level and gold in bands of their own over one time axis.
  bool WriteSvg(const std::filesystem::path& file, const std::string& title) const;

 private:
  std::vector<TimelineRow> rows_;
};
