/*
 * Turns the sampled rows into a CSV table and an SVG chart, and looks up when a record was
 * reached. The rows are expected in time order: the lookup takes the first match and the chart
 * takes its time span from the last row. The chart first finds the largest values, rounds them up
 * to whole grid steps, and only then maps rows to coordinates, since each point depends on the
 * final scales. The writers leave the rows unchanged and report failure through the stream's
 * state.
 */
#include "Timeline.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

// Asks for at least the layer, since a record can jump between samples: with records 3, 5 and 9,
// layer 6 gives the minute of the 9. A layer not reached gives -1.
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
    // The order must match the header line above. Gold is cast because int64_t is not long long on
    // every platform, and %lld needs exactly that.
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
    // A tenth of a unit is enough for the drawing and keeps the file small.
    std::snprintf(buf, sizeof buf, "%.1f,%.1f ", x, y);
    s << buf;
  }
  s << "\"/>\n";
  return s.str();
}

}  // namespace

namespace {

// A tick step of 1, 2 or 5 times a power of ten that gives at most `most` steps up to `top`.
double NiceStep(double top, int most) {
  // The floor of 1 keeps log10 away from zero. A top of 130 with 4 steps gives raw 32.5 and power
  // 10; 10 and 20 are too small, so the step is 50.
  const double raw = std::max(top, 1.0) / most;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * power >= raw) return m * power;
  // Reached only if rounding in log10 leaves the power a little too low.
  return 10.0 * power;
}

// Hours between time labels: the first step at which labels of `labelWidth` never touch.
double HourStep(double hours, double width, double labelWidth) {
  // For 24 hours on 860 units with labels of 56, a step of 1 needs 1344 and is refused; a step of
  // 2 needs 672 and is taken.
  for (double step : {1.0, 2.0, 3.0, 6.0, 12.0, 24.0, 48.0, 72.0, 168.0, 336.0, 720.0, 1440.0})
    if (hours / step * labelWidth <= width) return step;
  return 2880.0;
}

std::string Number(double v) {
  char buf[32];
  // Thousands are shortened only from 10000 up: 5000 stays as it is, 20000 becomes 20k.
  if (v >= 1e9) std::snprintf(buf, sizeof buf, "%gB", v / 1e9);
  else if (v >= 1e6) std::snprintf(buf, sizeof buf, "%gM", v / 1e6);
  else if (v >= 1e4) std::snprintf(buf, sizeof buf, "%gk", v / 1e3);
  else std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace

bool Timeline::WriteSvg(const std::filesystem::path& file, const std::string& title) const {
  // Three bands over one time axis, each series on a scale it can be read on:
  // layers, the hero's level, and gold (log scale).
  const double W = 960, left = 70, right = 30, top = 56, band = 150, gap = 34, bottom = 64;
  const double pw = W - left - right;
  const double H = top + 3 * band + 2 * gap + bottom;
  // At least one minute, so that X does not divide by zero for an empty timeline or a single row
  // at minute 0.
  const double maxMinute = rows_.empty() ? 1.0 : std::max(1.0, rows_.back().minute);
  // Smallest scales, so a short run is not stretched over the whole band. Gold is held as a power
  // of ten, with amounts below 1 counted as 1.
  double maxLayer = 10, maxLevel = 5, maxGold = 1.0;
  for (const auto& r : rows_) {
    maxLayer = std::max<double>({maxLayer, static_cast<double>(r.record), static_cast<double>(r.layer)});
    maxLevel = std::max<double>(maxLevel, r.level);
    maxGold = std::max(maxGold, std::log10(std::max<double>(1.0, static_cast<double>(r.gold))));
  }
  const double layerStep = NiceStep(maxLayer, 4), levelStep = NiceStep(maxLevel, 4);
  // Rounded up to whole steps, so the top grid line lies on the band's upper edge: 37 with a step
  // of 10 becomes 40.
  maxLayer = std::ceil(maxLayer / layerStep) * layerStep;
  maxLevel = std::ceil(maxLevel / levelStep) * levelStep;
  // Gold goes up to a whole power of ten: 250000 is about 5.4 and becomes 6, with grid lines
  // labelled 1, 100, 10k and 1M.
  maxGold = std::max(1.0, std::ceil(maxGold));
  const double goldStep = NiceStep(maxGold, 4);

  auto X = [&](double minute) { return left + pw * minute / maxMinute; };
  auto bandTop = [&](int b) { return top + b * (band + gap); };
  // SVG counts y downwards, hence 1 - v / max: zero lies on the band's foot and max on its top.
  auto Y = [&](int b, double v, double max) { return bandTop(b) + band * (1.0 - v / max); };

  std::vector<std::pair<double, double>> layer, record, level, gold;
  // Thins long runs: 10000 rows give a stride of 5 and 2000 points, while fewer than 4000 rows are
  // all drawn.
  const std::size_t stride = std::max<std::size_t>(1, rows_.size() / 2000);
  for (std::size_t i = 0; i < rows_.size(); i += stride) {
    const auto& r = rows_[i];
    layer.emplace_back(X(r.minute), Y(0, r.layer, maxLayer));
    record.emplace_back(X(r.minute), Y(0, r.record, maxLayer));
    level.emplace_back(X(r.minute), Y(1, r.level, maxLevel));
    gold.emplace_back(X(r.minute), Y(2, std::log10(std::max<double>(1.0, static_cast<double>(r.gold))), maxGold));
  }

  std::ostringstream s;
  s << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " << W << ' ' << H
    << "\" font-family=\"sans-serif\" font-size=\"13\">\n"
    << "<rect width=\"100%\" height=\"100%\" fill=\"#17131E\"/>\n"
    << "<text x=\"" << left << "\" y=\"30\" fill=\"#E8B64C\" font-size=\"18\">" << title << "</text>\n";
  char buf[320];
  const struct {
    const char* name;
    double max, step;
    bool log;
  } bands[] = {{"layer (blue) and record (orange)", maxLayer, layerStep, false},
               {"hero level", maxLevel, levelStep, false},
               {"gold (log scale)", maxGold, goldStep, true}};
  for (int b = 0; b < 3; ++b) {
    std::snprintf(buf, sizeof buf,
                  "<rect x=\"%.0f\" y=\"%.0f\" width=\"%.0f\" height=\"%.0f\" fill=\"#1E1927\" stroke=\"#3A3344\"/>"
                  "<text x=\"%.0f\" y=\"%.0f\" fill=\"#F2E8D5\">%s</text>\n",
                  left, bandTop(b), pw, band, left + 8, bandTop(b) - 8, bands[b].name);
    s << buf;
    // The small margin keeps the top line when repeated adding lands a hair above the maximum.
    for (double v = 0; v <= bands[b].max + 1e-9; v += bands[b].step) {
      const std::string label = bands[b].log ? Number(std::pow(10.0, v)) : Number(v);
      std::snprintf(buf, sizeof buf,
                    "<line x1=\"%.0f\" x2=\"%.0f\" y1=\"%.1f\" y2=\"%.1f\" stroke=\"#2E2836\"/>"
                    "<text x=\"%.0f\" y=\"%.1f\" fill=\"#B9AB8F\" text-anchor=\"end\">%s</text>\n",
                    left, left + pw, Y(b, v, bands[b].max), Y(b, v, bands[b].max), left - 8,
                    Y(b, v, bands[b].max) + 4, label.c_str());
      s << buf;
    }
  }
  const double hours = maxMinute / 60.0;
  const double hourStep = HourStep(hours, pw, 56);
  const double axisY = bandTop(2) + band;
  for (double h = 0; h <= hours + 1e-9; h += hourStep) {
    // Labels change to days once the step is a day or more, so 72 hours reads 3d.
    const bool days = hourStep >= 24;
    std::snprintf(buf, sizeof buf, "<text x=\"%.1f\" y=\"%.0f\" fill=\"#B9AB8F\" text-anchor=\"middle\">%g%s</text>\n",
                  X(h * 60), axisY + 20, days ? h / 24 : h, days ? "d" : "h");
    s << buf;
  }
  // A red tick on each band's foot at each defeat.
  int deaths = 0;
  // The count in the rows is cumulative, so a tick is due where it rises. This goes through every
  // row, not the thinned points, so no rise is lost.
  for (const auto& r : rows_) {
    if (r.deaths <= deaths) continue;
    deaths = r.deaths;
    for (int b = 0; b < 3; ++b) {
      std::snprintf(buf, sizeof buf,
                    "<line x1=\"%.1f\" x2=\"%.1f\" y1=\"%.0f\" y2=\"%.0f\" stroke=\"#E0503C\" stroke-width=\"2\"/>\n",
                    X(r.minute), X(r.minute), bandTop(b) + band, bandTop(b) + band - 10);
      s << buf;
    }
  }
  // Later lines cover earlier ones: where layer and record are equal, the wider orange line hides
  // the blue.
  s << Polyline(layer, "#4DB3F0", 1.5) << Polyline(record, "#FF9E57", 2.5) << Polyline(level, "#63C46F", 2.0)
    << Polyline(gold, "#E8B64C", 2.0);
  // Names and colours are paired by index and must agree with the strokes used above; the loop's
  // count of 5 must follow their length.
  const char* names[] = {"layer", "record", "level", "gold", "defeat"};
  const char* colours[] = {"#4DB3F0", "#FF9E57", "#63C46F", "#E8B64C", "#E0503C"};
  for (int i = 0; i < 5; ++i) {
    std::snprintf(buf, sizeof buf,
                  "<rect x=\"%.0f\" y=\"%.0f\" width=\"14\" height=\"4\" fill=\"%s\"/>"
                  "<text x=\"%.0f\" y=\"%.0f\" fill=\"#F2E8D5\">%s</text>\n",
                  left + 10 + i * 120.0, H - 18, colours[i], left + 30 + i * 120.0, H - 12, names[i]);
    s << buf;
  }
  s << "</svg>\n";
  std::ofstream out(file, std::ios::binary);
  out << s.str();
  return static_cast<bool>(out);
}
