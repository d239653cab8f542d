/*
 * Wraps one signed 64-bit tick count as a value type. The calendar getters work their answer out
 * from it on each call, while comparison and subtraction use the number directly, and the Add
 * methods return a new value. Day and time are split by a remainder that is never negative, so
 * ticks below zero still have a proper time of day.
 */
#pragma once
// A calendar date-time without a zone, counted in 100 ns ticks from
// 0001-01-01 00:00:00 (proleptic Gregorian). The game does its own zone
// arithmetic on top of it.
#include <cstdint>
#include <string>

namespace platform {

class DateTime {
 public:
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;

  constexpr DateTime() = default;
  // Explicit, so a bare number such as a count of seconds does not turn into a date unnoticed.
  constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
  static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                            int second = 0, int millisecond = 0);
  // 1970-01-01 00:00:00 plus the given seconds.
  static DateTime FromUnixSeconds(std::int64_t seconds);

  constexpr std::int64_t Ticks() const { return ticks_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  // 0 = Sunday .. 6 = Saturday.
  int DayOfWeek() const;
  // Midnight at the start of the same day.
  DateTime Date() const { return DateTime(ticks_ - Mod(ticks_, TicksPerDay)); }
  std::int64_t TimeOfDayTicks() const { return Mod(ticks_, TicksPerDay); }

  DateTime AddSeconds(double seconds) const;
  DateTime AddTicks(std::int64_t ticks) const { return DateTime(ticks_ + ticks); }

  // "2026-12-22 18:37:05"
  std::string ToString() const;

  friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
  friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }
  // The difference is in ticks; divide by TicksPerSecond for seconds.
  friend constexpr std::int64_t operator-(DateTime a, DateTime b) { return a.ticks_ - b.ticks_; }

 private:
  // For b above zero the result is in 0..b-1: Mod(-1, 7) is 6, where % alone gives -1.
  static constexpr std::int64_t Mod(std::int64_t a, std::int64_t b) {
    const std::int64_t r = a % b;
    return r < 0 ? r + b : r;
  }
  void Civil(int& year, int& month, int& day) const;

  std::int64_t ticks_ = 0;
};

}  // namespace platform
