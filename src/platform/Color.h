#pragma once
// An RGBA colour with channels in 0..1, read from and written as "#RRGGBBAA".
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }

  // "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); nullopt when malformed.
  static std::optional<Color> FromHex(std::string_view text);
  // "RRGGBBAA" in upper case, without '#'.
  std::string ToHex() const;

  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr bool operator==(Color x, Color y) = default;
};

}  // namespace platform
