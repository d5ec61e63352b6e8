#pragma once
#include <cstdint>
#include <string>

#include "data/DateTime.h"

// Time stamps (whole seconds of Unix time) and day stamps (the stamp of local midnight that
// began a day), with the clock texts of the menus.
class DateTimeUtil {
 public:
  // 1970-01-01 00:00:00 universal time, in milliseconds of Unix time.
  static constexpr int64_t timeStampStartTime = 0;

  static int64_t DateTimeToTimeStamp(const DateTime& dateTime);
  static int64_t DateTimeToLongTimeStamp(const DateTime& dateTime);
  static DateTime TimeStampToDateTime(int64_t timeStamp);
  static DateTime LongTimeStampToDateTime(int64_t longTimeStamp);
  static int64_t GetDateZeroTimeStamp(const DateTime& dateTime);
  static int64_t GetDateZeroLongTimeStamp(const DateTime& dateTime);
  static int64_t GetTimeStampZeroTimeStamp(int64_t timeStamp);
  static int64_t GetTimeStampZeroLongTimeStamp(int64_t longTimeStamp);

  // "HH:MM:SS", each part two digits at least.
  static std::string FormatSecond(int second);
  // "MM:SS" with the minutes not limited to 59.
  static std::string FormatSecondMMSS(int second);
};
