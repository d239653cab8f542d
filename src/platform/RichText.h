#pragma once
// Splits label text with colour tags ("<color=#RRGGBBAA>x</color>", also
// <b>, <i>, <size=n>) into runs of one style. A tag that cannot be read
// stays in the text as it is, so a typo shows rather than hides text.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"

namespace platform {

struct TextRun {
  std::string text;
  Color color;
  bool bold = false;
  bool italic = false;
  int size = 0;  // 0 = the label's font size

  friend bool operator==(const TextRun&, const TextRun&) = default;
};

class RichText {
 public:
  static std::vector<TextRun> Parse(std::string_view text, Color baseColor);
  // The text without any tag that Parse understands.
  static std::string Plain(std::string_view text);
};

}  // namespace platform
