#include "Timeline.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

double Timeline::MinuteOfRecord(int layer) const {
  for (const auto& r : rows_)
    if (r.record >= layer) return r.minute;
  return -1.0;
}

bool Timeline::WriteCsv(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary);
  out << "minute,layer,record,level,gold,gems,power,deaths,talents,items,pieces\n";
  char line[256];
  for (const auto& r : rows_) {
    std::snprintf(line, sizeof line, "%.1f,%d,%d,%d,%lld,%d,%d,%d,%d,%d,%d\n", r.minute, r.layer, r.record,
                  r.level, static_cast<long long>(r.gold), r.gems, r.power, r.deaths, r.talents, r.items,
                  r.pieces);
    out << line;
  }
  return static_cast<bool>(out);
}

namespace {

std::string Polyline(const std::vector<std::pair<double, double>>& points, const char* colour, double width) {
  std::ostringstream s;
  s << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"" << width
    << "\" stroke-linejoin=\"round\" points=\"";
  char buf[64];
  for (const auto& [x, y] : points) {
    std::snprintf(buf, sizeof buf, "%.1f,%.1f ", x, y);
    s << buf;
  }
  s << "\"/>\n";
  return s.str();
}

}  // namespace

bool Timeline::WriteSvg(const std::filesystem::path& file, const std::string& title) const {
  const double W = 960, H = 540, left = 70, right = 70, top = 60, bottom = 60;
  const double pw = W - left - right, ph = H - top - bottom;
  const double maxMinute = rows_.empty() ? 1.0 : std::max(1.0, rows_.back().minute);
  int maxLeft = 10;
  double maxGold = 1.0;
  for (const auto& r : rows_) {
    maxLeft = std::max({maxLeft, r.record, r.level});
    maxGold = std::max(maxGold, std::log10(std::max<double>(1.0, static_cast<double>(r.gold))));
  }
  maxGold = std::ceil(maxGold);
  // Round the left axis up to a readable step.
  const int step = maxLeft <= 50 ? 10 : maxLeft <= 200 ? 50 : maxLeft <= 1000 ? 100 : 1000;
  maxLeft = (maxLeft + step - 1) / step * step;

  auto X = [&](double minute) { return left + pw * minute / maxMinute; };
  auto YL = [&](double v) { return top + ph * (1.0 - v / maxLeft); };
  auto YR = [&](double v) { return top + ph * (1.0 - v / maxGold); };

  std::vector<std::pair<double, double>> layer, record, level, gold;
  const std::size_t stride = std::max<std::size_t>(1, rows_.size() / 2000);
  for (std::size_t i = 0; i < rows_.size(); i += stride) {
    const auto& r = rows_[i];
    layer.emplace_back(X(r.minute), YL(r.layer));
    record.emplace_back(X(r.minute), YL(r.record));
    level.emplace_back(X(r.minute), YL(r.level));
    gold.emplace_back(X(r.minute), YR(std::log10(std::max<double>(1.0, static_cast<double>(r.gold)))));
  }

  std::ostringstream s;
  s << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " << W << ' ' << H
    << "\" font-family=\"sans-serif\" font-size=\"13\">\n"
    << "<rect width=\"100%\" height=\"100%\" fill=\"#17131E\"/>\n"
    << "<text x=\"" << left << "\" y=\"32\" fill=\"#E8B64C\" font-size=\"18\">" << title << "</text>\n";
  char buf[256];
  // Grid and axes.
  for (int v = 0; v <= maxLeft; v += step) {
    std::snprintf(buf, sizeof buf,
                  "<line x1=\"%.0f\" x2=\"%.0f\" y1=\"%.1f\" y2=\"%.1f\" stroke=\"#2E2836\"/>"
                  "<text x=\"%.0f\" y=\"%.1f\" fill=\"#B9AB8F\" text-anchor=\"end\">%d</text>\n",
                  left, W - right, YL(v), YL(v), left - 8, YL(v) + 4, v);
    s << buf;
  }
  for (int g = 0; g <= static_cast<int>(maxGold); ++g) {
    std::snprintf(buf, sizeof buf, "<text x=\"%.0f\" y=\"%.1f\" fill=\"#E8B64C\">1e%d</text>\n", W - right + 8,
                  YR(g) + 4, g);
    s << buf;
  }
  const double hours = maxMinute / 60.0;
  const double hourStep = hours <= 12 ? 1 : hours <= 48 ? 6 : 24;
  for (double h = 0; h <= hours + 1e-9; h += hourStep) {
    std::snprintf(buf, sizeof buf, "<text x=\"%.1f\" y=\"%.0f\" fill=\"#B9AB8F\" text-anchor=\"middle\">%gh</text>\n",
                  X(h * 60), H - bottom + 20, h);
    s << buf;
  }
  // A red tick on the time axis at each defeat.
  int deaths = 0;
  for (const auto& r : rows_) {
    if (r.deaths <= deaths) continue;
    deaths = r.deaths;
    std::snprintf(buf, sizeof buf, "<line x1=\"%.1f\" x2=\"%.1f\" y1=\"%.0f\" y2=\"%.0f\" stroke=\"#E0503C\" stroke-width=\"2\"/>\n",
                  X(r.minute), X(r.minute), H - bottom, H - bottom - 10);
    s << buf;
  }
  s << Polyline(gold, "#E8B64C", 1.5) << Polyline(record, "#6B5230", 1.5) << Polyline(layer, "#4DB3F0", 2.0)
    << Polyline(level, "#63C46F", 2.0);
  // Legend.
  const char* names[] = {"layer", "record", "level", "log10 gold (right)", "defeat"};
  const char* colours[] = {"#4DB3F0", "#6B5230", "#63C46F", "#E8B64C", "#E0503C"};
  for (int i = 0; i < 5; ++i) {
    std::snprintf(buf, sizeof buf,
                  "<rect x=\"%.0f\" y=\"%.0f\" width=\"14\" height=\"4\" fill=\"%s\"/>"
                  "<text x=\"%.0f\" y=\"%.0f\" fill=\"#F2E8D5\">%s</text>\n",
                  left + 10 + i * 160.0, H - 18, colours[i], left + 30 + i * 160.0, H - 12, names[i]);
    s << buf;
  }
  s << "</svg>\n";
  std::ofstream out(file, std::ios::binary);
  out << s.str();
  return static_cast<bool>(out);
}
