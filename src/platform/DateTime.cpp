/*
 * Converts between ticks and calendar fields. Going in, the date becomes a day count to which the
 * time of day is added; coming out, the ticks are split into whole days and a time of day, and the
 * days are turned back into a date. Both ways count years from 1 March in eras of 400 years, or
 * 146097 days, which puts the leap day at the end of a year.
 */
#include "platform/DateTime.h"

#include <cmath>
#include <cstdio>

namespace platform {
namespace {

// Days from 0001-01-01 to the given civil date (Howard Hinnant's algorithm,
// shifted from the 1970 epoch).
constexpr std::int64_t kDaysTo1970 = 719162;

std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // January and February count as the last months of the year before.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Day of the March-based year, from 0: 1 May gives (153 * 2 + 2) / 5 = 61, the days of March and
  // April. The -3 wraps in unsigned arithmetic and still yields the right month.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Taking off 719468 counts from 1970; adding kDaysTo1970 makes 0001-01-01 day 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468 + kDaysTo1970;
}

void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
  std::int64_t z = days - kDaysTo1970 + 719468;
  // Division rounds toward zero, so negative days are lowered by 146096 first to land in the era
  // below.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing by 365, which gives a year within the era, 0 to 399.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Undoes the day-of-year formula: 61 gives (305 + 2) / 153 = 2, which is May.
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  year = static_cast<int>(y + (m <= 2));
  month = static_cast<int>(m);
  day = static_cast<int>(d);
}

}  // namespace

// The time parts are simply added up, so hour 25 lands on 01:00 of the next day.
DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
  const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  const std::int64_t seconds = days * 86400 + hour * 3600LL + minute * 60LL + second;
  return DateTime(seconds * TicksPerSecond + millisecond * 10'000LL);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  return DateTime((kDaysTo1970 * 86400 + seconds) * TicksPerSecond);
}

void DateTime::Civil(int& year, int& month, int& day) const {
  // Taking off the time of day first makes the division exact, so ticks below zero also fall on
  // the right day.
  CivilFromDays((ticks_ - Mod(ticks_, TicksPerDay)) / TicksPerDay, year, month, day);
}

int DateTime::Year() const { int y, m, d; Civil(y, m, d); return y; }
int DateTime::Month() const { int y, m, d; Civil(y, m, d); return m; }
int DateTime::Day() const { int y, m, d; Civil(y, m, d); return d; }
int DateTime::Hour() const { return static_cast<int>(TimeOfDayTicks() / (3600 * TicksPerSecond)); }
int DateTime::Minute() const { return static_cast<int>(TimeOfDayTicks() / (60 * TicksPerSecond) % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDayTicks() / TicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(TimeOfDayTicks() / 10'000 % 1000); }

int DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  const std::int64_t days = (ticks_ - Mod(ticks_, TicksPerDay)) / TicksPerDay;
  // Day 0 gives 1, Monday, and Mod keeps earlier days within 0..6.
  return static_cast<int>(Mod(days + 1, 7));
}

DateTime DateTime::AddSeconds(double seconds) const {
  // Rounds to the nearest tick, so fractions count: 0.25 adds 2500000 ticks.
  return DateTime(ticks_ + static_cast<std::int64_t>(std::llround(seconds * TicksPerSecond)));
}

std::string DateTime::ToString() const {
  int y, m, d;
  Civil(y, m, d);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, Hour(), Minute(), Second());
  return text;
}

}  // namespace platform
