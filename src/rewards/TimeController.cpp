/*
 * Turns local wall-clock times into int second stamps and back, and answers the questions about
 * days that the rewards ask. Stamps count from 08:00 on 1970-01-01, while the way back starts from
 * the UTC epoch shown in the local zone. Midnight, weekday and days passed come from the platform
 * clock, and offline time from two stamps in the save.
 */
#include "rewards/TimeController.h"

#include <cstdint>
#include <limits>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "save/sRoot_SaveManager.h"

namespace {

using platform::DateTime;

// Stamp sums go through unsigned so that they wrap around; overflow of a signed int would be
// undefined.
int WrapAdd(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b)); }
int WrapSub(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b)); }

// On a UTC+8 clock this equals LocalEpoch, so there GetDateTime gives back the time a stamp was
// made from, to the second.
DateTime StampEpoch() { return DateTime::FromParts(1970, 1, 1, 8, 0, 0); }

// UTC 1970-01-01 00:00:00 as local wall-clock time.
DateTime LocalEpoch() {
  const DateTime utc = DateTime::FromUnixSeconds(0);
  return platform::Clock::Current().UtcToLocal(utc);
}

DateTime Now() { return platform::Clock::Current().LocalNow(); }

bool ParseInt64(std::string_view text, std::int64_t& out) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  // Accumulate negatively so the smallest value fits.
  std::int64_t value = 0;
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    const int digit = c - '0';
    // Checked before the multiplication, so value * 10 - digit cannot pass kMin. The division
    // rounds toward zero, which makes the limit exact: at -922337203685477580 a digit 8 still fits
    // and a 9 is refused.
    if (value < (kMin + digit) / 10) return false;
    value = value * 10 - digit;
  }
  if (!negative) {
    // The smallest value has no positive counterpart, so negating it would overflow.
    if (value == kMin) return false;
    value = -value;
  }
  out = value;
  return true;
}

}  // namespace

int TimeController::GetTimeStamp(DateTime dt) {
  constexpr std::int64_t kTicks = DateTime::TicksPerSecond;
  const std::int64_t ticks = dt - StampEpoch();
  std::int64_t seconds = ticks / kTicks;
  std::int64_t rest = ticks % kTicks;
  // Division rounds toward zero, so times before the epoch are moved to the second below: -1.5 s
  // becomes -2 with half a second left. The tie rule then keeps -2, as it turns 2.5 into 2 and 3.5
  // into 4.
  if (rest < 0) {
    rest += kTicks;
    seconds -= 1;
  }
  // Nearest second, ties to the even one.
  if (rest * 2 > kTicks || (rest * 2 == kTicks && seconds % 2 != 0)) seconds += 1;
  if (seconds < std::numeric_limits<int>::min() || seconds > std::numeric_limits<int>::max()) {
    platform::Log::Error("Time stamp out of range for " + dt.ToString());
    return seconds < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
  }
  return static_cast<int>(seconds);
}

DateTime TimeController::GetDateTime(int timeStamp) {
  return LocalEpoch().AddTicks(static_cast<std::int64_t>(timeStamp) * DateTime::TicksPerSecond);
}

DateTime TimeController::GetDateTime(std::string_view timeStamp) {
  // The text with seven zeros appended is read as 100 ns ticks.
  std::int64_t ticks = 0;
  // "86400" is read as 864000000000 ticks, one day. Text that is no number, or too large, gives
  // the epoch itself.
  if (!ParseInt64(std::string(timeStamp) + "0000000", ticks)) {
    platform::Log::Error("Time stamp is not a number: \"" + std::string(timeStamp) + "\"");
    return LocalEpoch();
  }
  return LocalEpoch().AddTicks(ticks);
}

int TimeController::NowTimeZero_TimeStamp() { return GetTimeStamp(Now().Date()); }

int TimeController::NowTime_Week(int _timeStamp) {
  const DateTime dt = _timeStamp <= 0 ? Now() : GetDateTime(std::to_string(_timeStamp));
  const int day = dt.DayOfWeek();
  // Sunday moves from 0 to 7, which matches the ids 1 to 7 of the daily reward rows.
  return day == 0 ? 7 : day;
}

std::array<int, 3> TimeController::TimeStamp_To_HMS(int _timeStamp) {
  // 3725 seconds give 1, 2 and 5; a negative duration gives parts that are negative or 0.
  return {_timeStamp / 3600, (_timeStamp % 3600) / 60, (_timeStamp % 3600) % 60};
}

bool TimeController::DifferTimeSpan_IsDayOK(int _timeStamp) {
  return WrapSub(GetTimeStamp(Now()), _timeStamp) >= OneDays;
}

std::string TimeController::DifferTimeSpan_IsDay(int _timeStamp) {
  const DateTime now = Now();
  const int d = WrapSub(GetTimeStamp(now), _timeStamp);
  if (d >= OneDays && d < SevenDays) return "1";
  if (d >= SevenDays) return "7";
  // The target is one day after the stamp: five hours after it, on a UTC+8 clock, the text is "19H
  // 0M".
  const std::int64_t span = GetDateTime(WrapAdd(_timeStamp, 86400)) - now;
  // Whole days of the span are not shown, seconds are dropped.
  const DateTime left = DateTime::FromParts(1970, 1, 1).AddTicks(span);
  return std::to_string(left.Hour()) + "H " + std::to_string(left.Minute()) + "M";
}

int TimeController::Get_OfflineTime() {
  const sRoot_SaveManager* save = sRoot_SaveManager::instance;
  if (!save || !save->cDataSave) return 0;
  // Negative when the clock was set back between logout and login; callers must expect that.
  return WrapSub(save->cDataSave->LoginTime, save->cDataSave->LogoutTime);
}

std::string TimeController::Get_LoninTimeByData() {
  const sRoot_SaveManager* save = sRoot_SaveManager::instance;
  const int logout = save && save->cDataSave ? save->cDataSave->LogoutTime : 0;
  return GetDateTime(logout).ToString();
}
