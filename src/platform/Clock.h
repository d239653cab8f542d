#pragma once
// The device clock: local wall-clock time with its sub-second fraction and
// the local zone's offset. The game reads time only through Clock::Current(),
// so tests and the simulator can put a FakeClock in its place.
#include <cstdint>
#include <memory>

#include "platform/DateTime.h"

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Local wall-clock time now.
  virtual DateTime LocalNow() const = 0;
  // Offset of local time from UTC, in seconds, at the given UTC moment.
  virtual int UtcOffsetSeconds(DateTime utc) const = 0;

  DateTime UtcToLocal(DateTime utc) const { return utc.AddTicks(UtcOffsetSeconds(utc) * DateTime::TicksPerSecond); }

  static Clock& Current();
  // Installs a clock (tests, simulator); nullptr goes back to the system clock.
  static void SetCurrent(std::shared_ptr<Clock> clock);
};

class SystemClock final : public Clock {
 public:
  DateTime LocalNow() const override;
  int UtcOffsetSeconds(DateTime utc) const override;
};

// A clock that stands still until told to move, in a fixed zone.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(DateTime localNow, int utcOffsetSeconds = 8 * 3600)
      : now_(localNow), offset_(utcOffsetSeconds) {}

  DateTime LocalNow() const override { return now_; }
  int UtcOffsetSeconds(DateTime) const override { return offset_; }

  void Set(DateTime localNow) { now_ = localNow; }
  void SetOffset(int utcOffsetSeconds) { offset_ = utcOffsetSeconds; }
  void AdvanceSeconds(double seconds) { now_ = now_.AddSeconds(seconds); }

 private:
  DateTime now_;
  int offset_;
};

}  // namespace platform
