/*
 * Hands out the installed clock, or else the system clock, which reads its time and zone offset
 * from the standard library. Local time is built as UTC plus the offset at that same moment.
 */
#include "platform/Clock.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {

std::shared_ptr<Clock>& Installed() {
  static std::shared_ptr<Clock> clock;
  return clock;
}

}  // namespace

Clock& Clock::Current() {
  static SystemClock system;
  auto& installed = Installed();
  return installed ? *installed : system;
}

// A reference taken earlier from Current() is good only while something still owns that clock.
void Clock::SetCurrent(std::shared_ptr<Clock> clock) { Installed() = std::move(clock); }

DateTime SystemClock::LocalNow() const {
  using namespace std::chrono;
  const auto micros = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  // One microsecond is ten ticks.
  const DateTime utc = DateTime::FromUnixSeconds(0).AddTicks(micros * 10);
  return UtcToLocal(utc);
}

// Breaks the same moment down as local and as UTC time and subtracts, so daylight saving is
// included: 20:00 against 12:00 gives 28800.
int SystemClock::UtcOffsetSeconds(DateTime utc) const {
  const std::int64_t unixSeconds = (utc - DateTime::FromUnixSeconds(0)) / DateTime::TicksPerSecond;
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  std::tm gm{};
  localtime_r(&t, &local);
  gmtime_r(&t, &gm);
  // A tm counts years from 1900 and months from 0.
  const DateTime l = DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                         local.tm_hour, local.tm_min, local.tm_sec);
  const DateTime g = DateTime::FromParts(gm.tm_year + 1900, gm.tm_mon + 1, gm.tm_mday, gm.tm_hour,
                                         gm.tm_min, gm.tm_sec);
  return static_cast<int>((l - g) / DateTime::TicksPerSecond);
}

}  // namespace platform
