#include "data/DateTimeUtil.h"

namespace {

// Appending rather than "0" + text: GCC 12 warns falsely about the latter.
std::string TwoDigits(int64_t value) {
  std::string text(value < 10 ? "0" : "");
  return text.append(std::to_string(value));
}

// Nobody formats a negative count; it reads as the count with a minus sign before it.
std::string Signed(int second, std::string (*format)(int64_t)) {
  const int64_t value = second;
  if (value >= 0) return format(value);
  return std::string("-").append(format(-value));
}

std::string HoursMinutesSeconds(int64_t second) {
  return TwoDigits(second / 3600) + ":" + TwoDigits(second % 3600 / 60) + ":" +
         TwoDigits(second % 60);
}

std::string MinutesSeconds(int64_t second) {
  return TwoDigits(second / 60) + ":" + TwoDigits(second % 60);
}

}  // namespace

int64_t DateTimeUtil::DateTimeToLongTimeStamp(const DateTime& dateTime) {
  return dateTime.ToUnixMilliseconds() - timeStampStartTime;
}

int64_t DateTimeUtil::DateTimeToTimeStamp(const DateTime& dateTime) {
  // The fraction goes toward zero, as a cast of the elapsed seconds does.
  return DateTimeToLongTimeStamp(dateTime) / 1000;
}

DateTime DateTimeUtil::TimeStampToDateTime(int64_t timeStamp) {
  return DateTime::FromUnixMilliseconds(timeStamp * 1000);
}

DateTime DateTimeUtil::LongTimeStampToDateTime(int64_t longTimeStamp) {
  return DateTime::FromUnixMilliseconds(longTimeStamp);
}

int64_t DateTimeUtil::GetDateZeroTimeStamp(const DateTime& dateTime) {
  return DateTimeToTimeStamp(dateTime.Date());
}

int64_t DateTimeUtil::GetDateZeroLongTimeStamp(const DateTime& dateTime) {
  return DateTimeToLongTimeStamp(dateTime.Date());
}

int64_t DateTimeUtil::GetTimeStampZeroTimeStamp(int64_t timeStamp) {
  return GetDateZeroTimeStamp(TimeStampToDateTime(timeStamp));
}

int64_t DateTimeUtil::GetTimeStampZeroLongTimeStamp(int64_t longTimeStamp) {
  return GetDateZeroLongTimeStamp(LongTimeStampToDateTime(longTimeStamp));
}

std::string DateTimeUtil::FormatSecond(int second) { return Signed(second, HoursMinutesSeconds); }

std::string DateTimeUtil::FormatSecondMMSS(int second) { return Signed(second, MinutesSeconds); }
