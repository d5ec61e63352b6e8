/*
 * Checks counters that live in the save and are dated by the device clock. Tests move wallClock by
 * hand, ask a counter again and compare the answer, often together with the saved value. Relaunch
 * stands for a new run: state held in memory starts over while the save stays, which separates
 * lasting values from those of one run. Creating Daily writes the start times when they are
 * missing, so a test that measures from the start touches Daily before it moves the clock.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "SdkTest.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/counters/BeginnerEvent.h"
#include "sdk/counters/Daily.h"
#include "sdk/counters/GameEvent.h"
#include "sdk/counters/LTV.h"

namespace {

constexpr std::int64_t kHour = 3600;

// Empty component that gives StartSequence an owner; it has no fields to describe.
class SequenceHost : public engine::Component {
 public:
  static void Describe(engine::Fields&) {}
};

class Counters : public SdkTest {};

// After 30 hours the second window, over 24 and up to 48 hours, is open. The saved start must
// still be the old one, or each run would make the player new again.
TEST_F(Counters, TheFirstCreationSavesNowAsTheFirstStartAndALaterRunKeepsIt) {
  EXPECT_TRUE(Daily::Instance().NewPlayer24HoursEvent());
  EXPECT_EQ(saved->GetString("StartDateTime"), "2026-03-02 11:00:00");
  EXPECT_EQ(saved->GetString("Within24HoursDateTime"), "2026-03-02 11:00:00");
  wallClock->Advance(30 * kHour);
  Relaunch();
  EXPECT_FALSE(Daily::Instance().NewPlayer24HoursEvent());
  EXPECT_TRUE(Daily::Instance().NewPlayer48HoursEvent());
  EXPECT_FALSE(Daily::Instance().NewPlayer72HoursEvent());
  EXPECT_EQ(saved->GetString("StartDateTime"), "2026-03-02 11:00:00");
}

struct WindowCase {
  std::int64_t secondsSinceStart;
  bool within24;
  bool within48;
  bool within72;
};

class NewPlayerWindows : public Counters, public ::testing::WithParamInterface<WindowCase> {};

// A window includes its end: exactly 24 hours is still the first, and one second more is the
// second. Time 0 belongs to the first as well.
TEST_P(NewPlayerWindows, AreHalfOpenOnTheLeft) {
  // Saves the start time. Without this call it would be taken after the clock has moved, and the
  // elapsed time would be 0 in each case.
  Daily::Instance();
  wallClock->Advance(GetParam().secondsSinceStart);
  EXPECT_EQ(Daily::Instance().NewPlayer24HoursEvent(), GetParam().within24);
  EXPECT_EQ(Daily::Instance().NewPlayer48HoursEvent(), GetParam().within48);
  EXPECT_EQ(Daily::Instance().NewPlayer72HoursEvent(), GetParam().within72);
}

INSTANTIATE_TEST_SUITE_P(Cases, NewPlayerWindows,
                         ::testing::Values(WindowCase{0, true, false, false},
                                           WindowCase{24 * kHour, true, false, false},
                                           WindowCase{24 * kHour + 1, false, true, false},
                                           WindowCase{48 * kHour, false, true, false},
                                           WindowCase{48 * kHour + 1, false, false, true},
                                           WindowCase{72 * kHour, false, false, true},
                                           WindowCase{72 * kHour + 1, false, false, false}));

struct DayCase {
  const char* name;
  int utcOffsetSeconds;
  // From the fixture's start (09:00 UTC), the last second of the local day.
  std::int64_t lastSecondOfDay;
};

class CalendarDays : public Counters, public ::testing::WithParamInterface<DayCase> {};

// A day ends at local midnight, not 24 hours after the start. At +2 the clock reads 11:00, so 13
// hours less one second is 23:59:59, and the next second begins day 2.
TEST_P(CalendarDays, CountByTheLocalDateOfTheDevice) {
  // The offset comes before Daily exists, so the dates it saves are already local ones.
  wallClock->SetUtcOffset(GetParam().utcOffsetSeconds);
  Daily& daily = Daily::Instance();
  EXPECT_EQ(daily.EveryDayEvent(), 1);
  EXPECT_EQ(daily.EveryDayEvent(), 1);
  wallClock->Advance(GetParam().lastSecondOfDay);
  EXPECT_EQ(daily.EveryDayEvent(), 1);
  wallClock->Advance(1);
  EXPECT_EQ(daily.EveryDayEvent(), 2);
  Relaunch();
  wallClock->SetUtcOffset(GetParam().utcOffsetSeconds);
  EXPECT_EQ(Daily::Instance().EveryDayEvent(), 2);
}

// 09:00 UTC is 11:00 at +2, 23:00 at +14 and 21:00 the day before at -12.
INSTANTIATE_TEST_SUITE_P(Zones, CalendarDays,
                         ::testing::Values(DayCase{"PlusTwo", 2 * 3600, 13 * kHour - 1},
                                           DayCase{"PlusFourteen", 14 * 3600, 1 * kHour - 1},
                                           DayCase{"MinusTwelve", -12 * 3600, 3 * kHour - 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The call at 30 hours closes the first window, and its own time, 17:00 on 3 March, becomes the
// new start, not 11:00 plus 24 hours. 23 hours later is still inside. Exactly 24 hours closes the
// window, unlike the new-player windows, which still include that second.
TEST_F(Counters, TheRollingWindowMovesToTheCallThatClosesIt) {
  Daily& daily = Daily::Instance();
  EXPECT_EQ(daily.Within24HoursEvent(), 1);
  wallClock->Advance(23 * kHour);
  EXPECT_EQ(daily.Within24HoursEvent(), 1);
  wallClock->Advance(7 * kHour);
  EXPECT_EQ(daily.Within24HoursEvent(), 2);
  EXPECT_EQ(saved->GetString("Within24HoursDateTime"), "2026-03-03 17:00:00");
  wallClock->Advance(23 * kHour);
  EXPECT_EQ(daily.Within24HoursEvent(), 2);
  wallClock->Advance(1 * kHour);
  EXPECT_EQ(daily.Within24HoursEvent(), 3);
}

// A long life or a save edited by hand: the counters stop at the bound instead of wrapping.
TEST_F(Counters, SavedCountersAtTheIntBoundStayThere) {
  constexpr int kMax = std::numeric_limits<int>::max();
  Daily& daily = Daily::Instance();
  // Set after Daily is created, which works because the counts are read from the save when asked
  // for.
  for (const char* key : {"EveryDayEvent", "Within24HoursEvent", "NewPlayerSameDayEvent"})
    saved->SetInt(key, kMax);
  EXPECT_EQ(daily.EveryDayEvent(), kMax);
  EXPECT_TRUE(daily.NewPlayerSameDayEvent());
  EXPECT_EQ(saved->GetInt("NewPlayerSameDayEvent"), kMax);
  // More than a day, so the window closes and one would be added to the largest int.
  wallClock->Advance(25 * kHour);
  EXPECT_EQ(daily.Within24HoursEvent(), kMax);
}

class UnreadableDate : public Counters, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreadableDate, CountsAsMissingIsLoggedAndRewritten) {
  // Both texts must be in the save before Daily is created, since creation reads them and puts the
  // current time in place of a bad one.
  saved->SetString("StartDateTime", GetParam());
  saved->SetString("Within24HoursDateTime", GetParam());
  EXPECT_TRUE(Daily::Instance().NewPlayer24HoursEvent());
  EXPECT_EQ(saved->GetString("StartDateTime"), "2026-03-02 11:00:00");
  EXPECT_EQ(saved->GetString("Within24HoursDateTime"), "2026-03-02 11:00:00");
  EXPECT_TRUE(Logged("Daily: StartDateTime"));
}

// The parts need their full width and a space between date and time, and the date has to exist: 30
// February and hour 24 fail. So does +026, which has the right length but is not all digits.
INSTANTIATE_TEST_SUITE_P(Texts, UnreadableDate,
                         ::testing::Values("", "yesterday", "2026-02-30 10:00:00",
                                           "2026-03-02 24:00:00", "2026-3-2 1:00:00",
                                           "2026-03-02T11:00:00", "+026-03-02 11:00:00"));

// The saved flag blocks a repeat, in the same run and after Relaunch. The second list holds
// first_open alone, as the stats log starts over with the new run.
TEST_F(Counters, BeginnerEventsGoOutOncePerDevice) {
  services::AnalyticsService::Instance();
  BeginnerEvent::First_Play();
  BeginnerEvent::First_Play();
  EXPECT_EQ(StatsDesigns(), std::vector<std::string>{"first_play"});
  EXPECT_EQ(saved->GetInt("first_play", 0), 1);
  Relaunch();
  BeginnerEvent::First_Play();
  BeginnerEvent::First_Open();
  EXPECT_EQ(StatsDesigns(), std::vector<std::string>{"first_open"});
}

// The argument is in seconds and is cut to whole minutes: 12 * 60 + 59 marks mins12. Minutes 4 and
// 71 are out of range and leave no mark, though 4 is still logged. The once variant has its own
// mins_ol keys and takes 50 but not 51.
TEST_F(Counters, OnlineMinutesMarkEachMinuteOnceWithinRange) {
  GameEvent::time_mins_24hours(4 * 60.0f);
  GameEvent::time_mins_24hours(71 * 60.0f);
  EXPECT_FALSE(saved->HasKey("mins4"));
  EXPECT_FALSE(saved->HasKey("mins71"));
  EXPECT_TRUE(Logged(engine::LogLevel::Info, "mins4"));
  GameEvent::time_mins_24hours(12 * 60.0f + 59.0f);
  EXPECT_TRUE(saved->HasKey("mins12"));
  GameEvent::time_mins_24hours_once(51 * 60.0f);
  EXPECT_FALSE(saved->HasKey("mins_ol51"));
  GameEvent::time_mins_24hours_once(50 * 60.0f);
  EXPECT_TRUE(saved->HasKey("mins_ol50"));
  // Past the first day nothing is counted.
  wallClock->Advance(25 * kHour);
  GameEvent::time_mins_24hours(20 * 60.0f);
  EXPECT_FALSE(saved->HasKey("mins20"));
}

TEST_F(Counters, OnlineTimeAddsUpEveryFortySecondsOfGameTimeAcrossRuns) {
  const engine::Ref<engine::SceneObject> host = engine::SceneObject::Create("Host");
  host->AddComponent<SequenceHost>()->StartSequence(GameEvent::IETime_mins_24hours());
  // 41 seconds at 60 frames a second: one second past the first 40-second step and well short of
  // the next at 80.
  Step(60 * 41);
  EXPECT_EQ(GameEvent::index(), 1);
  EXPECT_NEAR(GameEvent::FloatTimeOnLine(), 40.0f, 0.1f);
  Relaunch();
  // The total comes back from the save, while the time of the new run starts at 0.
  EXPECT_NEAR(GameEvent::FloatTimeOnLine(), 40.0f, 0.1f);
  EXPECT_FLOAT_EQ(GameEvent::OnlineTimeOnce(), 0.0f);
}

TEST_F(Counters, AdShowCountersStartAgainEachDayAndEachWindow) {
  GameEvent::int_show_count("Home");
  GameEvent::int_show_count("");
  EXPECT_EQ(GameEvent::IntDayAdTimes(), 2);
  EXPECT_EQ(saved->GetInt("IntDayAdTimesStr", -1), 2);
  wallClock->Advance(24 * kHour);
  GameEvent::int_show_count("");
  EXPECT_EQ(GameEvent::IntDayAdTimes(), 1);
  EXPECT_EQ(GameEvent::IntIntDay(), 2);
  GameEvent::rv_show_count("");
  GameEvent::rv_show_count("");
  EXPECT_EQ(GameEvent::RvDay24HAdTimes(), 2);
  wallClock->Advance(25 * kHour);
  GameEvent::rv_show_count("");
  EXPECT_EQ(GameEvent::RvDay24HAdTimes(), 1);
  // Two windows have closed since the start, at 24 hours and at 49, so this is the third.
  EXPECT_EQ(GameEvent::IntRvDay24H(), 3);
  // Their events go to the trace front only.
  EXPECT_TRUE(StatsDesigns().empty());
}

// The default -1 is not cached, so a value saved later is still picked up. The 5 is cached, so the
// 6 goes unseen.
TEST_F(Counters, AnAbsentCounterReadsItsDefaultUntilItIsSaved) {
  EXPECT_EQ(GameEvent::IntIntDay(), -1);
  saved->SetInt("IntDayStr", 5);
  EXPECT_EQ(GameEvent::IntIntDay(), 5);
  saved->SetInt("IntDayStr", 6);
  EXPECT_EQ(GameEvent::IntIntDay(), 5) << "cached once read";
}

TEST_F(Counters, LifetimeValueIsTheSameForBothCountries) {
  LTV::CountLTV();
  // The seven rates add up to 0.77, and 0.55 * (1 + 0.77) = 0.9735.
  EXPECT_NEAR(LTV::CountLTV("BR", 0.55f, {0.27f, 0.15f, 0.11f, 0.09f, 0.06f, 0.05f, 0.04f}),
              0.9735f, 1e-5f);
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "BR ltv:0.9735"));
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "US ltv:0.9735"));
}

}  // namespace
