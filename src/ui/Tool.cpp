/*
 * Turns numbers and text into display strings, and times a full save for the log. The functions
 * keep no state. NumToKMBT is the one that builds on others: it scales the number, passes it
 * through Round and prints it with Format_General before adding the unit.
 */
#include "ui/Tool.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/Data_String.h"
#include "platform/Log.h"
#include "save/sRoot_SaveManager.h"

namespace {

constexpr const char* kUnits[] = {"", "K", "M", "B", "T", "aa", "ab", "ac", "ad"};
constexpr int kUnitCount = 9;

}  // namespace

// 1,234,567 with digit 1 is divided twice to 1.234567, rounded to 1.2 and returned as "1.2M".
// Values below 1000, negatives included, get no unit. The largest 64-bit value stops near 9.2 at
// index 6, "ab".
std::string Tool::NumToKMBT(std::int64_t num, int digit) {
  float f = static_cast<float>(num);
  int i = 0;
  if (num >= 1000) {
    do {
      f = f / 1000.0f;
      i = i + 1;
    } while (f >= 1000.0f);
  }
  if (i < kUnitCount) return Format_General(Round(f, digit)) + kUnits[i];
  platform::Log::Error("超出单位表中的最大单位");
  return std::to_string(num);
}

float Tool::Round(float value, int digits) {
  const float a = std::pow(10.0f, static_cast<float>(digits));
  const float scaled = a * value;
  const float t = scaled + 0.5f;
  // Floor after adding a half sends ties upward: with 0 digits 2.5 gives 3, but -2.5 gives -2.
  const float floored = std::floor(t);
  // Past the int range the value has no decimals left to round.
  if (!(floored >= -2147483648.0f && floored < 2147483648.0f)) return floored / a;
  return static_cast<float>(static_cast<int>(floored)) / a;
}

std::string Tool::ChangeColor(int _color, std::string_view _str) {
  if (_color < 0 || _color >= static_cast<int>(Data_String::ItemColor.size())) {
    platform::Log::Error("No quality colour " + std::to_string(_color));
    return std::string(_str);
  }
  const platform::Color& c = Data_String::ItemColor[static_cast<std::size_t>(_color)];
  auto channel = [](float v) {
    // Clamping keeps each channel within 0..255, so it takes exactly two hex digits and the eight
    // digits plus terminator fit hex. 0.5 becomes 128, "80".
    const float clamped = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<unsigned>(std::lround(clamped * 255.0f));
  };
  char hex[9];
  std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b), channel(c.a));
  return "<color=#" + std::string(hex) + ">" + std::string(_str) + "</color>";
}

void Tool::Time_Stopwatch() {
  sRoot_SaveManager* save = sRoot_SaveManager::instance;
  if (!save) return;
  const auto start = std::chrono::steady_clock::now();
  save->SaveAll();
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  platform::Log::Info("运行时间：" + std::to_string(elapsed.count()) + "ms!");
}

std::string Tool::Format_Group(std::int64_t value) {
  if (value == 0) return "";
  const bool negative = value < 0;
  // Through unsigned so the smallest value has a magnitude too.
  std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t k = 0; k < n; ++k) {
    // A comma goes in where the digits left are a multiple of three: for 1234567 that is before
    // the 2 and the 5, giving "1,234,567".
    if (k > 0 && (n - k) % 3 == 0) out += ',';
    out += digits[k];
  }
  return negative ? "-" + out : out;
}

std::string Tool::Format_F2(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

std::string Tool::Format_General(float value) {
  char text[32];
  // G drops trailing zeros, so 3.0 prints as "3", and changes to exponent form once the value
  // needs more than seven integer digits.
  std::snprintf(text, sizeof text, "%.7G", static_cast<double>(value));
  return text;
}
