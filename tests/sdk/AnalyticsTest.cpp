/*
 * Calls the analytics front, the level facade and the revenue report, then reads back the logs of
 * the services behind them. The stats SDK gets its record inside the call, while the analytics
 * service depends on the flag that MakeReady raises. Names given to Event2 early wait in a queue,
 * leave with the next Event2 after the flag is up, and reach the service log one frame later, so
 * those tests need MakeReady, a further Event2 and then Step. Parameter events have a queue of
 * their own and skip the frame delay. A table-driven test then checks one event per row against
 * both logs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SdkTest.h"
#include "sdk/MainThreadExecuter.h"
#include "sdk/SDKMgr.h"
#include "sdk/SdkTools.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/GameEvent2.h"
#include "sdk/cloud/CloudMgr.h"
#include "services/AttributionSdk.h"
#include "services/SocialSdk.h"

namespace {

using HxSDK::SDKMgr;
using HxSDK::Ad::ADType;
using HxSDK::Analytics::AdEventParameter;
using HxSDK::Analytics::Analytics;

class AnalyticsFront : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    // The result is dropped because creating the executer is the point: Event2 leaves its sends to
    // the next frame, and Step needs something there to run them.
    MainThreadExecuter::Instance();
  }
  // Raises the flag directly, without a cloud start-up, so a test picks the exact moment the
  // service becomes ready. Names queued earlier stay put until another event comes.
  static void MakeReady() { HxSDK::CloudMgr::Instance().CloudInitialized = true; }

  // The service's records of one event name: its parameters as JSON.
  static std::vector<nlohmann::ordered_json> ServiceParameters(const std::string& name) {
    std::vector<nlohmann::ordered_json> found;
    for (const services::ServiceRecord& record :
         services::AnalyticsService::Instance().log().records())
      if (record.kind == "event" && record.name == name) found.push_back(record.data);
    return found;
  }
};

// One input name with the form both services must receive. The first field becomes the suffix of
// the test name, so it has to be unique and made of letters, digits or underscores.
struct NameCase {
  const char* name;
  std::string given;
  std::string sent;
};

class EventNames : public AnalyticsFront, public ::testing::WithParamInterface<NameCase> {};

// The first call finds the service unready and queues the name; the second flushes it and sends
// its own. Two equal results show that both paths cut and replace alike.
TEST_P(EventNames, AreCutAndHaveTheirDotsReplacedWhetherQueuedOrSent) {
  Analytics::Event2(GetParam().given);
  MakeReady();
  Analytics::Event2(GetParam().given);
  Step();
  EXPECT_EQ(ServiceEvents(), (std::vector<std::string>{GetParam().sent, GetParam().sent}));
  EXPECT_EQ(StatsDesigns(), (std::vector<std::string>{GetParam().sent, GetParam().sent}));
  // The log line carries the name as given, before the cut and the dot replacement.
  EXPECT_TRUE(Logged(" Event: " + GetParam().given));
}

// Names are held to 39 UTF-16 units, so 45 letters lose 6. 38 letters plus é make 39 units and
// survive, although that is 40 bytes in UTF-8. 38 letters plus the emoji make 40 units, and since
// the emoji takes two of them it is dropped whole, leaving 38 rather than half a character.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventNames,
    ::testing::Values(
        NameCase{"Long", std::string(45, 'a'), std::string(39, 'a')},
        NameCase{"Forty", std::string(40, 'b'), std::string(39, 'b')},
        NameCase{"ThirtyNine", std::string(39, 'c'), std::string(39, 'c')},
        NameCase{"Dots", "menu.shop.open", "menu_shop_open"},
        NameCase{"DotPastTheCut", std::string(39, 'd') + ".x", std::string(39, 'd')},
        NameCase{"AccentCountsOnce", std::string(38, 'e') + "é", std::string(38, 'e') + "é"},
        NameCase{"WideCharacterIsNotSplit", std::string(38, 'f') + "😀", std::string(38, 'f')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsFront, QueuedNamesGoOutInOrderWithTheFirstEventThatFindsTheServiceReady) {
  Analytics::Event2("one");
  Analytics::Event2("two");
  Analytics::Event2("three");
  // The stats SDK does not wait for the ready flag, so it has the names already.
  EXPECT_EQ(StatsDesigns(), (std::vector<std::string>{"one", "two", "three"}));
  MakeReady();
  Step(10);
  EXPECT_TRUE(ServiceEvents().empty()) << "nothing drains the queue by itself";
  Analytics::Event2("four");
  EXPECT_TRUE(ServiceEvents().empty()) << "sends go through the next frame";
  Step();
  EXPECT_EQ(ServiceEvents(), (std::vector<std::string>{"one", "two", "three", "four"}));
  EXPECT_EQ(StatsDesigns(), (std::vector<std::string>{"one", "two", "three", "four"}));
  // The drain must empty the queue, or the next event would send the same names again.
  EXPECT_TRUE(Analytics::EventList().empty());
}

// The second Event call sends the stored parameter event and then itself, both inside the call, so
// no Step is needed. It leaves the Event2 queue alone, which is why "plain" is still listed at the
// end.
TEST_F(AnalyticsFront, ParameterEventsWaitInTheirOwnQueueAndGoFirstOnceReady) {
  Analytics::Event2("plain");
  Analytics::Event("waiting", services::AnalyticsParameters{{"n", std::int64_t{1}}});
  MakeReady();
  Analytics::Event("now", services::AnalyticsParameters{{"n", std::int64_t{2}}});
  EXPECT_EQ(ServiceEvents(), (std::vector<std::string>{"waiting", "now"}));
  EXPECT_EQ(ServiceParameters("waiting")[0], (nlohmann::ordered_json{{"n", 1}}));
  EXPECT_EQ(Analytics::EventList(), std::vector<std::string>{"plain"});
}

// These three reports are dropped for the service while it is not ready, unlike Event and Event2,
// which queue. The two events after MakeReady would have flushed them if a queue had held them.
TEST_F(AnalyticsFront, AdEventsLevelReportsAndRevenueBeforeReadyNeverReachTheService) {
  Analytics::EventAD(ADType::Itt, AdEventParameter::ad_loaded, "");
  // The stats SDK files this under progression, so it is missing from the design names checked
  // below.
  SDKMgr::Instance()->LevelStarted(1);
  HxSDK::SdkTools::AdRevenue(0.02, "unit", "network", "HomePanel", "INTER",
                             HxSDK::Config::MediationEnum::MainMediation);
  MakeReady();
  Analytics::Event2("later");
  Analytics::Event("param", services::AnalyticsParameters{});
  Step();
  // "param" comes first although it was called second, because Event sends at once and Event2
  // waits for the frame.
  EXPECT_EQ(ServiceEvents(), (std::vector<std::string>{"param", "later"}));
  // The other two services had theirs at once.
  EXPECT_EQ(StatsDesigns(), (std::vector<std::string>{"Itt", "ad_revenue", "later"}));
  EXPECT_EQ(services::AttributionSdk::Instance().log().Names("revenue"),
            std::vector<std::string>{"MainMediation"});
}

// With the switch off, an Event2 name is neither sent to the service nor queued, and the name
// queued earlier is not flushed. The stats SDK still gets both.
TEST_F(AnalyticsFront, SwitchedOffAnalyticsSendsNothingAndKeepsTheQueue) {
  Analytics::Event2("queued");
  MakeReady();
  Analytics::SetIsEnableAnalytics(false);
  Analytics::Event2("dropped");
  Analytics::Event("param", services::AnalyticsParameters{});
  Step();
  EXPECT_TRUE(ServiceEvents().empty());
  EXPECT_EQ(Analytics::EventList(), std::vector<std::string>{"queued"});
  EXPECT_EQ(StatsDesigns(), (std::vector<std::string>{"queued", "dropped"}));
}

TEST_F(AnalyticsFront, SocialEventsReachTheSocialSdkInTheNextFrame) {
  Analytics::EventSocial("level_up");
  EXPECT_TRUE(services::SocialSdk::Instance().log().Names("event").empty());
  Step();
  EXPECT_EQ(services::SocialSdk::Instance().log().Names("event"),
            std::vector<std::string>{"level_up"});
}

// A positive revenue raises four service events during the first day and three afterwards, so the
// total goes from 4 to 4 + 3 = 7, with ad_impression_24h the one left out.
TEST_F(AnalyticsFront, ANegativeRevenueGoesNowhereAndTheDayOneReportStopsAfterADay) {
  MakeReady();
  const auto revenue = [](double value) {
    HxSDK::SdkTools::AdRevenue(value, "u", "n", "p", "REWARDED",
                               HxSDK::Config::MediationEnum::MainMediation);
  };
  revenue(-1.0);
  EXPECT_TRUE(ServiceEvents().empty());
  EXPECT_TRUE(StatsDesigns().empty());
  EXPECT_TRUE(services::AttributionSdk::Instance().log().records().empty());
  revenue(0.5);
  EXPECT_EQ(ServiceEvents(), (std::vector<std::string>{"ad_impression_max", "ad_impression",
                                                       "ad_impression_is", "ad_impression_24h"}));
  wallClock->Advance(24 * 3600 + 1);
  revenue(0.5);
  EXPECT_EQ(ServiceEvents().size(), 7u);
  EXPECT_EQ(ServiceEvents().back(), "ad_impression_is");
}

// One row per event this part of the SDK raises: what triggers it, and what each service gets.
struct CatalogueRow {
  const char* name;
  // Runs inside the test body, after MakeReady; calling the facade while the table is being built
  // would be before the fixture is set up.
  std::function<void()> raise;
  std::string serviceEvent;  // empty: the service gets nothing
  // Compared as ordered JSON, so the keys have to stand in the order they are sent.
  nlohmann::ordered_json serviceParameters;
  // "design" for plain events, "progression" for level steps. The shape of statsData follows from
  // it: fields in the first, parts in the second.
  std::string statsKind;
  std::string statsName;
  nlohmann::ordered_json statsData;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of the row.
// Without it a failing case would print the row as raw bytes.
void PrintTo(const CatalogueRow& row, std::ostream* out) { *out << row.name; }

class Catalogue : public AnalyticsFront, public ::testing::WithParamInterface<CatalogueRow> {};

// The service must hold exactly one record of the expected name, with other names allowed beside
// it. The stats log needs at least one record that matches in kind, name and data.
TEST_P(Catalogue, EachEventReachesItsServicesWithItsParameterNames) {
  MakeReady();
  GetParam().raise();
  Step();
  const CatalogueRow& row = GetParam();
  if (row.serviceEvent.empty()) {
    EXPECT_TRUE(ServiceEvents().empty());
  } else {
    const auto found = ServiceParameters(row.serviceEvent);
    // Ends the test when the count is wrong, because the next check reads the first element.
    ASSERT_EQ(found.size(), 1u) << row.serviceEvent;
    EXPECT_EQ(found[0], row.serviceParameters);
  }
  // One call may write several stats records, as LevelCompleted does with a progression step and a
  // design event, so the log is searched instead of compared whole.
  bool statsFound = false;
  for (const services::ServiceRecord& record : services::StatsSdk::Instance().log().records())
    statsFound |= record.kind == row.statsKind && record.name == row.statsName &&
                  record.data == row.statsData;
  EXPECT_TRUE(statsFound) << row.statsKind << " " << row.statsName << " " << row.statsData;
}

using J = nlohmann::ordered_json;
const J kNoFields = {{"fields", J::object()}};

// One level call can fill two rows: LevelStarted(7) gives LevelStart_Hx with level_007 and
// LevelfStart_Hx with levelf_007.
INSTANTIATE_TEST_SUITE_P(
    Events, Catalogue,
    ::testing::Values(
        CatalogueRow{"Direct", [] { SDKMgr::Instance()->Event2("init_sdk_first"); },
                     "init_sdk_first", J::object(), "design", "init_sdk_first", kNoFields},
        CatalogueRow{"InterstitialShow", [] { GameEvent2::int_show_count(); }, "int_show",
                     J::object(), "design", "int_show", kNoFields},
        CatalogueRow{"RewardShow", [] { GameEvent2::reward_show_count(); }, "reward_show",
                     J::object(), "design", "reward_show", kNoFields},
        CatalogueRow{"ClickRate", [] { GameEvent2::ClickRate(); }, "click_rate", J::object(),
                     "design", "click_rate", kNoFields},
        CatalogueRow{"ClickShare", [] { GameEvent2::ClickShare(); }, "click_share", J::object(),
                     "design", "click_share", kNoFields},
        CatalogueRow{"ClickDownload", [] { GameEvent2::ClickDownload(); }, "click_download",
                     J::object(), "design", "click_download", kNoFields},
        CatalogueRow{"AdEvent",
                     [] { Analytics::EventAD(ADType::Reward, AdEventParameter::ad_opened, "Shop"); },
                     "Reward", J{{"type", "ad_opened"}, {"position", "Shop"}}, "design", "Reward",
                     J{{"fields", {{"type", "ad_opened"}, {"position", "Shop"}}}}},
        CatalogueRow{"LevelStart", [] { SDKMgr::Instance()->LevelStarted(7); }, "LevelStart_Hx",
                     J{{"level_number", 7}}, "progression", "Start",
                     J{{"parts", {"level_007", "Regular", ""}}}},
        CatalogueRow{"LevelStartFirst", [] { SDKMgr::Instance()->LevelStarted(7); },
                     "LevelfStart_Hx", J{{"level_number", 7}}, "progression", "Start",
                     J{{"parts", {"levelf_007", "Regular", ""}}}},
        CatalogueRow{"LevelComplete", [] { SDKMgr::Instance()->LevelCompleted(2, 0.0f, ""); },
                     "LevelComplete_Hx",
                     J{{"level_number", 2}, {"level_time", 0.0}, {"level_wp", ""}}, "design",
                     "completed_used_wp",
                     J{{"fields", {{"level_name", "level_002"}, {"weapon", ""}}}}},
        CatalogueRow{"LevelCompleteFirst",
                     [] { SDKMgr::Instance()->LevelCompleted(2, 12.5f, "AKMS"); },
                     "LevelfComplete_Hx",
                     J{{"level_number", 2}, {"level_time", 12.5}, {"level_wp", "AKMS"}}, "design",
                     "completed_level_f_duration",
                     J{{"fields", {{"level_name", "level_002"}, {"duration", 12.5}}}}},
        CatalogueRow{"LevelFail", [] { SDKMgr::Instance()->LevelFailed(1234, 0.0f, ""); },
                     "LevelFail_Hx",
                     J{{"level_number", 1234}, {"level_time", 0.0}, {"level_wp", ""}},
                     "progression", "Fail", J{{"parts", {"level_1234", "Regular", ""}}}},
        CatalogueRow{"LevelFailFirst", [] { SDKMgr::Instance()->LevelFailed(3, 0.0f, "M4"); },
                     "LevelfFail_Hx",
                     J{{"level_number", 3}, {"level_time", 0.0}, {"level_wp", "M4"}}, "design",
                     "failed_f_used_wp",
                     J{{"fields", {{"level_name", "level_003"}, {"weapon", "M4"}}}}},
        CatalogueRow{"Revenue",
                     [] {
                       // GamePanel is passed in but is absent from the expected parameters. 0.25
                       // has an exact binary form, so it can be compared for equality.
                       HxSDK::SdkTools::AdRevenue(0.25, "unit-1", "net", "GamePanel", "INTER",
                                                  HxSDK::Config::MediationEnum::MainMediation);
                     },
                     "ad_impression",
                     J{{"ad_platform", "MainMediation"},
                       {"ad_source", "net"},
                       {"ad_unit_name", "unit-1"},
                       {"ad_format", "INTER"},
                       {"currency", "USD"},
                       {"value", 0.25}},
                     "design", "ad_revenue", J{{"fields", J::object()}, {"value", 0.25}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first start of level 1 reports in both series, the second in the plain one alone. Completing
// it moves the index to 2, after which another start and a failure of level 1 stay plain.
TEST_F(AnalyticsFront, OnAFreshDeviceTheFirstSeriesReportsOnlyTheFirstAttemptAtANewLevel) {
  MakeReady();
  SDKMgr& facade = *SDKMgr::Instance();
  facade.LevelStarted(1);
  facade.LevelStarted(1);
  EXPECT_EQ(ServiceEvents(),
            (std::vector<std::string>{"LevelfStart_Hx", "LevelStart_Hx", "LevelStart_Hx"}));
  facade.LevelCompleted(1, 0.0f, "");
  EXPECT_EQ(facade.LevelStartIndex(), 2);
  facade.LevelStarted(1);
  facade.LevelFailed(1, 0.0f, "");
  const std::vector<std::string> events = ServiceEvents();
  EXPECT_EQ(std::vector<std::string>(events.begin() + 3, events.end()),
            (std::vector<std::string>{"LevelfComplete_Hx", "LevelComplete_Hx", "LevelStart_Hx",
                                      "LevelFail_Hx"}));
  EXPECT_EQ(facade.LevelStartIndex(), 2);
  // Both series use the same step names here, so the two reports of one call show up as a repeated
  // word: the first start gives Start twice, the second once.
  EXPECT_EQ(services::StatsSdk::Instance().log().Names("progression"),
            (std::vector<std::string>{"Start", "Start", "Start", "Complete", "Complete", "Start",
                                      "Fail"}));
}

// Zeros fill up to three digits and longer numbers are not cut: 45 gives 045, while 1234 stays
// whole.
TEST(LevelNames, HaveAtLeastThreeDigits) {
  EXPECT_EQ(SDKMgr::GetLevelName(7), "level_007");
  EXPECT_EQ(SDKMgr::GetLevelName(1234), "level_1234");
  EXPECT_EQ(SDKMgr::GetLevelFirstName(45), "levelf_045");
}

}  // namespace
