#pragma once
// Time stamps: int seconds from the wall-clock time 1970-01-01 08:00:00 to a
// local wall-clock time (no conversion to UTC, so on a UTC+8 device a stamp is
// Unix time). Daily rewards, the shop refresh and offline time rest on it.
#include <array>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

class TimeController {
 public:
  static constexpr int OneDays = 86400;
  static constexpr int SevenDays = 604800;

  // Rounded to the nearest second, ties to even; a time outside the stamp
  // range logs an error and gives the nearest stamp.
  static int GetTimeStamp(platform::DateTime dt);
  // UTC 1970-01-01 00:00:00 in the local zone plus the stamp.
  static platform::DateTime GetDateTime(int timeStamp);
  // The same for a stamp written in decimal.
  static platform::DateTime GetDateTime(std::string_view timeStamp);
  // Stamp of today's local midnight.
  static int NowTimeZero_TimeStamp();
  // 1 = Monday .. 7 = Sunday, of now when _timeStamp <= 0, else of the stamp.
  static int NowTime_Week(int _timeStamp);
  // Hours, minutes, seconds of a duration.
  static std::array<int, 3> TimeStamp_To_HMS(int _timeStamp);
  // At least one day has passed since the stamp.
  static bool DifferTimeSpan_IsDayOK(int _timeStamp);
  // "1" (a day or more), "7" (a week or more), else the time left until one
  // day after the stamp as "5H 23M".
  static std::string DifferTimeSpan_IsDay(int _timeStamp);
  // LoginTime - LogoutTime of the save record.
  static int Get_OfflineTime();
  // The save record's LogoutTime as local date-time text.
  static std::string Get_LoninTimeByData();
};
