/*
 * Turns date-times into fixed-width text and back. Parse checks the length and separators first,
 * then the digits, then the calendar ranges, and builds a DateTime once all of them hold.
 */
#include "sdk/counters/DateTimeText.h"

#include <charconv>
#include <cstdio>

namespace {

// Reads count digits starting at at. Signs and spaces are refused before from_chars runs, and
// value stays untouched on failure.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
  if (at + count > text.size()) return false;
  for (std::size_t i = at; i < at + count; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  std::from_chars(text.data() + at, text.data() + at + count, value);
  return true;
}

// Century years need division by 400: 2000 is a leap year, 1900 is not.
bool LeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must already be 1 to 12, since it indexes the table.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && LeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::string DateTimeText::Format(const DateTime& dateTime) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", dateTime.Year(),
                dateTime.Month(), dateTime.Day(), dateTime.Hour(), dateTime.Minute(),
                dateTime.Second());
  return text;
}

std::optional<DateTime> DateTimeText::Parse(std::string_view text) {
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!Digits(text, 0, 4, year) || !Digits(text, 5, 2, month) || !Digits(text, 8, 2, day) ||
      !Digits(text, 11, 2, hour) || !Digits(text, 14, 2, minute) || !Digits(text, 17, 2, second))
    return std::nullopt;
  // The month is tested before DaysInMonth is called, and the short-circuit keeps a bad month out
  // of its table.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour > 23 || minute > 59 || second > 59)
    return std::nullopt;
  return DateTime::FromLocal(year, month, day, hour, minute, second);
}
