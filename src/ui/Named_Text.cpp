/*
 * Fetches language texts by key, fills their numbered gaps and words durations, all without state
 * of its own.
 */
#include "ui/Named_Text.h"

#include <cstddef>

#include "core/sRoot_ConfigManger.h"

namespace ui {

std::string Named(std::string_view key) { return sRoot_ConfigManger::GetValue(key).value_or(""); }

std::string Fill(std::string pattern, std::initializer_list<std::string> args) {
  std::size_t i = 0;
  for (const std::string& arg : args) {
    const std::string gap = "{" + std::to_string(i++) + "}";
    // The search resumes after the inserted text, so an argument containing its own gap mark
    // cannot loop forever.
    for (std::size_t at = pattern.find(gap); at != std::string::npos; at = pattern.find(gap, at + arg.size()))
      pattern.replace(at, gap.size(), arg);
  }
  return pattern;
}

std::string Duration(long long seconds) {
  if (seconds < 0) seconds = 0;
  if (seconds < 60) return std::to_string(seconds) + " s";
  const long long minutes = seconds / 60;
  if (minutes < 60) return std::to_string(minutes) + " min";
  const long long hours = minutes / 60, rest = minutes % 60;
  // Leftover seconds are dropped: 7990 s is 133 min, shown as "2 h 13 min".
  return rest == 0 ? std::to_string(hours) + " h" : std::to_string(hours) + " h " + std::to_string(rest) + " min";
}

}  // namespace ui
