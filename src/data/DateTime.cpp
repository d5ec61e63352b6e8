/*
 * Converts between Unix instants, local wall-clock counts and calendar fields. A DateTime holds
 * one number, the local milliseconds since 1970-01-01: FromLocal folds calendar fields into it
 * through DaysFromCivil, and the getters unfold it through CivilFromDays. The time zone enters
 * only where Unix time does, through the installed clock's offset; AddDays and the other
 * arithmetic work on the local count alone.
 */
#include "data/DateTime.h"

#include "engine/core/Clock.h"

namespace {

constexpr int64_t kMillisecondsPerDay = 86400000;

// Rounds toward negative infinity where plain division truncates: FloorDiv(-1, 86400000) is -1, so
// a time just before 1970 falls on the day before and not on day 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days from 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // comes last.
  y -= m <= 2;
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  // Day of the March-based year, from 0: 1 March gives 2 / 5 + 0 = 0, and 1 April gives 155 / 5 +
  // 0 = 31.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 Gregorian years have 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
  return era * 146097 + doe - 719468;
}

struct Civil {
  int64_t year;
  int month;
  int day;
};

Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  // The corrections take out leap days, so the last day of a leap year stays in its year: day 1460
  // gives (1460 - 1) / 365 = 3, not 4.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (month <= 2), month, day};
}

int OffsetAt(int64_t unixSeconds) { return engine::Clock::Current().UtcOffsetSeconds(unixSeconds); }

}  // namespace

DateTime DateTime::Now() {
  return FromUnixMilliseconds(engine::Clock::Current().NowUnixSeconds() * 1000);
}

DateTime DateTime::FromLocal(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
  // Fields are not range-checked; a day or time beyond its range carries over, so hour 24 is
  // midnight of the next day. The month must be 1 to 12.
  const int64_t days = DaysFromCivil(year, month, day);
  return DateTime(days * kMillisecondsPerDay +
                  ((hour * 60 + minute) * 60 + second) * int64_t{1000} + millisecond);
}

DateTime DateTime::FromUnixMilliseconds(int64_t unixMilliseconds) {
  const int offset = OffsetAt(FloorDiv(unixMilliseconds, 1000));
  return DateTime(unixMilliseconds + offset * int64_t{1000});
}

int64_t DateTime::ToUnixMilliseconds() const {
  // The zone's offset is asked for at an instant, so guess the instant with the offset at the
  // local time read as universal time, then take the offset there.
  const int64_t localSeconds = FloorDiv(local_, 1000);
  const int guess = OffsetAt(localSeconds);
  const int offset = OffsetAt(localSeconds - guess);
  return local_ - offset * int64_t{1000};
}

DateTime DateTime::AddDays(int days) const { return DateTime(local_ + days * kMillisecondsPerDay); }

DateTime DateTime::AddSeconds(int64_t seconds) const { return DateTime(local_ + seconds * 1000); }

DateTime DateTime::Date() const { return DateTime(DaysSinceEpoch() * kMillisecondsPerDay); }

int64_t DateTime::DaysSinceEpoch() const { return FloorDiv(local_, kMillisecondsPerDay); }

int DateTime::MillisecondOfDay() const {
  // Since the day is rounded down, this is 0 to 86399999 before 1970 too, and the time getters
  // need no sign handling.
  return static_cast<int>(local_ - DaysSinceEpoch() * kMillisecondsPerDay);
}

int DateTime::Year() const { return static_cast<int>(CivilFromDays(DaysSinceEpoch()).year); }
int DateTime::Month() const { return CivilFromDays(DaysSinceEpoch()).month; }
int DateTime::Day() const { return CivilFromDays(DaysSinceEpoch()).day; }
int DateTime::Hour() const { return MillisecondOfDay() / 3600000; }
int DateTime::Minute() const { return MillisecondOfDay() / 60000 % 60; }
int DateTime::Second() const { return MillisecondOfDay() / 1000 % 60; }
int DateTime::Millisecond() const { return MillisecondOfDay() % 1000; }
