#pragma once
// Display formatting: shortened numbers with unit suffixes, rounding, colour
// markup, and the stopwatch around the periodic save.
#include <cstdint>
#include <string>
#include <string_view>

class Tool {
 public:
  // Divides by 1000 while at least 1000 (only when num >= 1000), single
  // precision, rounded to `digit` decimals, then K, M, B, T, aa .. ad.
  static std::string NumToKMBT(std::int64_t num, int digit);
  // floor(10^digits * value + 0.5) / 10^digits in single precision.
  static float Round(float value, int digits);
  // "<color=#RRGGBBAA>_str</color>" with quality colour _color (0..5).
  static std::string ChangeColor(int _color, std::string_view _str);
  // Runs the save service's SaveAll() and logs the elapsed milliseconds.
  static void Time_Stopwatch();

  // "###,###": group separators, no digits for 0.
  static std::string Format_Group(std::int64_t value);
  // "f2" and "0.00": two decimals.
  static std::string Format_F2(double value);
  // General number format of a float: up to 7 significant digits, no trailing zeros.
  static std::string Format_General(float value);
};
