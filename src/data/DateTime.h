#pragma once
#include <cstdint>

// A calendar date and time of day on the device's local clock, to the millisecond.
class DateTime {
 public:
  DateTime() = default;

  // The local time now, by the installed clock and its time zone.
  static DateTime Now();
  static DateTime FromLocal(int year, int month, int day, int hour = 0, int minute = 0,
                            int second = 0, int millisecond = 0);
  // The local time at an instant of Unix time, in the installed clock's time zone.
  static DateTime FromUnixMilliseconds(int64_t unixMilliseconds);
  // The instant this local time names, in the installed clock's time zone.
  int64_t ToUnixMilliseconds() const;

  // Moves by whole days of wall-clock time.
  DateTime AddDays(int days) const;
  DateTime AddSeconds(int64_t seconds) const;
  // 00:00:00 of the same day.
  DateTime Date() const;
  // Wall-clock milliseconds from `earlier` to this time, so a day of 23 or 25 hours still
  // counts as 24 hours of the local calendar.
  int64_t MillisecondsSince(const DateTime& earlier) const { return local_ - earlier.local_; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;

  bool operator==(const DateTime&) const = default;

 private:
  explicit DateTime(int64_t localMilliseconds) : local_(localMilliseconds) {}
  int64_t DaysSinceEpoch() const;
  int MillisecondOfDay() const;

  // Milliseconds from 1970-01-01 00:00:00 of the local calendar.
  int64_t local_ = 0;
};
