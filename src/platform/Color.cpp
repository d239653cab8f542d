/*
 * Parses hex digits into float channels and writes them back. Writing rounds to the nearest byte,
 * so a parsed colour returns with the same digits, in upper case and with alpha added if it was
 * left out.
 */
#include "platform/Color.h"

#include <cmath>
#include <cstdio>

namespace platform {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int Channel(float v) {
  // Pinning to 0..1 keeps the result within two hex digits; 0.5 gives 127.5, which rounds to 128
  // and prints as 80.
  const float clamped = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
  return static_cast<int>(std::lround(clamped * 255.0f));
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int hi = HexDigit(text[i]);
    // In range, because the length was checked to be even.
    const int lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
  char text[9];
  std::snprintf(text, sizeof text, "%02X%02X%02X%02X", Channel(r), Channel(g), Channel(b), Channel(a));
  return text;
}

}  // namespace platform
