/*
 * Checks the conversions between Unix stamps and local date-times, the search for local midnight,
 * and the clock texts for a count of seconds. The zone cases set the test clock's offset and
 * instant, read the current date-time back and send it through the stamp functions, so seconds and
 * milliseconds are checked on the same moment. Further tests cover fractions, dates before 1970
 * and after 2038, and day steps over a month's end. The text cases need no clock and compare two
 * formats with literal results.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/DateTimeUtil.h"
#include "data/Tools.h"
#include "support/GameTest.h"

namespace {

// 2026-03-02 00:00:00 universal time.
constexpr int64_t kMarch2Utc = 1772409600;

// One moment seen from one zone. The expected midnight is a universal stamp, so it shifts against
// the offset: in UTC+8 the local day starts 8 hours before kMarch2Utc, in UTC-5 it starts 5 hours
// after.
struct ZoneCase {
  std::string name;
  int offsetHours;
  int64_t nowUnix;
  int localHour;
  int64_t localMidnightUnix;
};

class DayStamp : public GameTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(DayStamp, IsLocalMidnightWhateverTheUniversalDate) {
  const ZoneCase& c = GetParam();
  // Offset and instant must both be set before Now() is read, because the expected day and hour
  // depend on the two together.
  clock().SetUtcOffset(c.offsetHours * 3600);
  clock().Set(c.nowUnix);
  const DateTime now = DateTime::Now();
  EXPECT_EQ(now.Day(), 2);
  EXPECT_EQ(now.Hour(), c.localHour);

  const int64_t stamp = DateTimeUtil::DateTimeToTimeStamp(now);
  EXPECT_EQ(stamp, c.nowUnix);
  EXPECT_EQ(DateTimeUtil::GetDateZeroTimeStamp(now), c.localMidnightUnix);
  EXPECT_EQ(DateTimeUtil::GetTimeStampZeroTimeStamp(stamp), c.localMidnightUnix);
  EXPECT_EQ(DateTimeUtil::GetDateZeroLongTimeStamp(now), c.localMidnightUnix * 1000);
  // The extra 999 milliseconds must vanish, since the result is the midnight itself in
  // milliseconds.
  EXPECT_EQ(DateTimeUtil::GetTimeStampZeroLongTimeStamp(c.nowUnix * 1000 + 999),
            c.localMidnightUnix * 1000);
  // Seconds left until the next local midnight.
  EXPECT_EQ(DateTimeUtil::GetDateZeroTimeStamp(now.AddDays(1)) - stamp, (24 - c.localHour) * 3600);
  // The round trip can be exact because every case uses a whole second.
  EXPECT_EQ(DateTimeUtil::TimeStampToDateTime(stamp), now);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, DayStamp,
    ::testing::Values(
        // 07:00 on the 2nd in UTC+8 is still the 1st in universal time.
        ZoneCase{"UtcPlus8Morning", 8, kMarch2Utc - 3600, 7, kMarch2Utc - 8 * 3600},
        // 20:00 on the 2nd in UTC-5 is already the 3rd in universal time.
        ZoneCase{"UtcMinus5Evening", -5, kMarch2Utc + 86400 + 3600, 20, kMarch2Utc + 5 * 3600},
        ZoneCase{"Utc", 0, kMarch2Utc + 12 * 3600, 12, kMarch2Utc}),
    [](const auto& info) { return info.param.name; });

TEST_F(GameTest, StampsDropTheFractionAndWorkBeforeTheEpoch) {
  clock().SetUtcOffset(0);
  const DateTime late = DateTime::FromLocal(2026, 3, 2, 0, 0, 1, 999);
  EXPECT_EQ(DateTimeUtil::DateTimeToTimeStamp(late), kMarch2Utc + 1);
  EXPECT_EQ(DateTimeUtil::DateTimeToLongTimeStamp(late), (kMarch2Utc + 1) * 1000 + 999);

  const DateTime lastSecondOf1969 = DateTime::FromLocal(1969, 12, 31, 23, 59, 59);
  EXPECT_EQ(DateTimeUtil::DateTimeToTimeStamp(lastSecondOf1969), -1);
  // One second before the epoch belongs to the day that began at -86400. Division that rounds
  // toward zero would give 0, the following midnight.
  EXPECT_EQ(DateTimeUtil::GetTimeStampZeroTimeStamp(-1), -86400);
  const DateTime back = DateTimeUtil::TimeStampToDateTime(-1);
  EXPECT_EQ(back.Year(), 1969);
  EXPECT_EQ(back.Month(), 12);
  EXPECT_EQ(back.Day(), 31);
  EXPECT_EQ(back.Second(), 59);
}

TEST_F(GameTest, SecondStampsRunPast2038) {
  clock().SetUtcOffset(2 * 3600);
  // 2038-01-19 03:14:08 universal time, the first second a signed 32-bit count cannot hold.
  constexpr int64_t kPast = int64_t{2147483647} + 1;
  const DateTime past = DateTimeUtil::TimeStampToDateTime(kPast);
  EXPECT_EQ(past.Year(), 2038);
  EXPECT_EQ(past.Day(), 19);
  EXPECT_EQ(past.Hour(), 5);
  EXPECT_EQ(DateTimeUtil::DateTimeToTimeStamp(past), kPast);
  // Taking off 03:14:08 gives universal midnight. Local midnight in UTC+2 comes two hours earlier,
  // and the local time of kPast is 05:14:08.
  const int64_t midnight = kPast - (3 * 3600 + 14 * 60 + 8) - 2 * 3600;
  EXPECT_EQ(DateTimeUtil::GetTimeStampZeroTimeStamp(kPast), midnight);
  EXPECT_EQ(DateTimeUtil::GetDateZeroTimeStamp(past.AddDays(1)), midnight + 86400);
}

TEST_F(GameTest, DayAfterCrossesMonthAndLeapDay) {
  // 2028 is a leap year, so one day after February 28 is the 29th and the next step reaches March
  // 1 with the 23:30 time kept.
  const DateTime leap = DateTime::FromLocal(2028, 2, 28, 23, 30).AddDays(1);
  EXPECT_EQ(leap.Month(), 2);
  EXPECT_EQ(leap.Day(), 29);
  const DateTime next = leap.AddDays(1);
  EXPECT_EQ(next.Month(), 3);
  EXPECT_EQ(next.Day(), 1);
  EXPECT_EQ(next.Minute(), 30);
}

struct FormatCase {
  int seconds;
  std::string hms;
  std::string mmss;
};

class ClockText : public ::testing::TestWithParam<FormatCase> {};

// The short format never carries into hours: 3725 seconds is 01:02:05 in the long form but 62:05
// in the short one. Two digits are a minimum, so 360000 gives 6000:00, and a negative count gets
// one leading minus sign.
TEST_P(ClockText, PadsEachPartToTwoDigits) {
  EXPECT_EQ(DateTimeUtil::FormatSecond(GetParam().seconds), GetParam().hms);
  EXPECT_EQ(DateTimeUtil::FormatSecondMMSS(GetParam().seconds), GetParam().mmss);
  EXPECT_EQ(Tools::NumToTime(GetParam().seconds), GetParam().mmss);
}

INSTANTIATE_TEST_SUITE_P(
    Seconds, ClockText,
    ::testing::Values(FormatCase{0, "00:00:00", "00:00"}, FormatCase{59, "00:00:59", "00:59"},
                      FormatCase{65, "00:01:05", "01:05"}, FormatCase{600, "00:10:00", "10:00"},
                      FormatCase{3725, "01:02:05", "62:05"}, FormatCase{6000, "01:40:00", "100:00"},
                      FormatCase{35999, "09:59:59", "599:59"},
                      FormatCase{36000, "10:00:00", "600:00"},
                      FormatCase{360000, "100:00:00", "6000:00"},
                      FormatCase{-65, "-00:01:05", "-01:05"}));

}  // namespace
