/*
 * Tests ad rewards from table row to daily claim count. Each test sets up the table, store, clock
 * offset and listeners first, because the first access to the proxy parses the rows, reads the
 * saved counts and decides whether a new local day refills them. Claims then lower a count, save
 * it and raise an event. Reset() drops the loaded state, so the next access repeats the whole load
 * from the store.
 */
#include <gtest/gtest.h>

#include <string>

#include "InventoryFixture.h"
#include "profile/PlayerModelProxy.h"
#include "profile/WatchADRewardBoxModel.h"
#include "profile/WatchADRewardBoxModelProxy.h"
#include "profile/WatchADRewardSingleModel.h"

using QM01::GiftBoxEnum;
using QM01::GiftBoxRewardItemModel;
using QM01::IWatchAdRewardModel;
using QM01::ViewEnum;
using QM01::WatchADRewardBoxModelProxy;

namespace {

// Row 0 has stray spaces, even inside "Frag ments", and must still parse. Row 2 has a name that
// neither enum knows, so it yields no reward. Row 4 has a known name but an unknown prop, so its
// reward exists without an item.
constexpr const char* kRewards =
    "[0]\nName=IronBox\nDisplayName=Iron\nFreeTimes=3\n"
    "Props=Gold, 300 : 601 ,100,0; Frag ments,5:11,30.5,1\n\n"
    "[1]\nName=Gold\nDisplayName=Coins\nFreeTimes=3\nProps=Gold,1200:1200,100,1\n\n"
    "[2]\nName=Chest\nDisplayName=?\nFreeTimes=3\nProps=Gold,1:1,1,0\n\n"
    "[3]\nName=GoldBox\nDisplayName=Gold\nFreeTimes=3\nProps=LargeGold,1500:3001,100,2\n\n"
    "[4]\nName=Helmet\nDisplayName=Helmet\nFreeTimes=3\nProps=Hat,2:2,100,1\n";

class AdRewards : public InventoryFixture {
 protected:
  void SetUp() override {
    InventoryFixture::SetUp();
    WriteTable("ADReward.txt", kRewards);
  }

  WatchADRewardBoxModelProxy& proxy() { return WatchADRewardBoxModelProxy::Instance(); }
  // Searches by Id, because the left-out row 2 makes list positions and ids differ: Id 3 sits at
  // position 2. A reference cannot be null, so a missing id throws and fails the test.
  IWatchAdRewardModel& Reward(int id) {
    for (IWatchAdRewardModel* reward : proxy().RewardList())
      if (reward->Id() == id) return *reward;
    throw std::logic_error("no such reward");
  }
  // The keys are built from the row name, not the id. Call this before the first proxy access,
  // since the counts are read during the load.
  void SaveClaimsLeft(int count) {
    for (const char* name : {"IronBox", "Gold", "GoldBox", "Helmet"})
      store().SetInt(std::string("WatchAdRewardModel_") + name + "_CurDayEnableObtainCnt", count);
  }
};

TEST_F(AdRewards, RowsBecomeBoxAndSingleRewardsAndUnknownNamesAreLeftOut) {
  std::vector<int> ids;
  for (const IWatchAdRewardModel* reward : proxy().RewardList()) ids.push_back(reward->Id());
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 3, 4}));
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                             "QM01.WatchADRewardBoxModelProxy/ Init Error name not find in "
                             "GiftBoxEnum or PropEnum name=Chest"));

  // Only rows named after a box appear here, so position 1 holds table row 3.
  const auto& boxes = proxy().GiftBoxDataList();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].Name, "GoldBox");
  EXPECT_EQ(boxes[1].BoxEnum, GiftBoxEnum::GoldBox);
  EXPECT_EQ(boxes[1].PropSring, "LargeGold,1500:3001,100,2");
  EXPECT_EQ(boxes[1].DisplayName, "Gold");

  // A cast to a reference throws std::bad_cast on the wrong type, so this line also checks that
  // the row became a box reward.
  const auto& iron = dynamic_cast<QM01::WatchADRewardBoxModel&>(Reward(0));
  EXPECT_EQ(iron.GiftBoxEnum, GiftBoxEnum::IronBox);
  EXPECT_EQ(iron.DisplayName(), "Iron");
  ASSERT_EQ(iron.RewardItemList.size(), 2u);
  const GiftBoxRewardItemModel& fragments = iron.RewardItemList[1];
  EXPECT_EQ(fragments.PropType, PropEnum::Fragments);
  EXPECT_EQ(fragments.ButtomNumber, 5);
  EXPECT_EQ(fragments.TopNumber, 11);
  EXPECT_FLOAT_EQ(fragments.Probability, 30.5f);
  EXPECT_EQ(fragments.Quality, QM01::RewardQuality::Purple);

  const auto& coins = dynamic_cast<QM01::WatchADRewardSingleModel&>(Reward(1));
  EXPECT_EQ(coins.PropType, PropEnum::Gold);
  ASSERT_TRUE(coins.RewardItem.has_value());
  EXPECT_EQ(coins.RewardItem->TopNumber, 1200);
  // A single row whose only entry is bad has no reward item.
  EXPECT_FALSE(dynamic_cast<QM01::WatchADRewardSingleModel&>(Reward(4)).RewardItem.has_value());
}

struct ContentCase {
  const char* cell;
  std::size_t entries;
  const char* errorLine;  // nullptr: none
};

class BoxContents : public AdRewards, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(BoxContents, ABadEntryIsReportedAndEndsTheList) {
  // Forces the table load now, so that Clear() removes its complaint about Chest and the log then
  // holds only lines from AnalysisProps.
  proxy();
  log().Clear();
  const ContentCase& c = GetParam();
  EXPECT_EQ(proxy().AnalysisProps(c.cell).size(), c.entries) << c.cell;
  if (c.errorLine)
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, c.errorLine)) << c.cell;
  else
    EXPECT_TRUE(log().lines().empty()) << c.cell;
}

constexpr const char* kBadName =
    "QM01.WatchADRewardBoxModelProxyAnalysisProps()/ init Error name not find in PropEnum";

// Parsing stops at the first bad entry but keeps those before it: with Gold, Coin and Helmet the
// result is one entry, although Helmet is valid. A trailing semicolon counts as one more entry
// with a bad name, so it gives one item and an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoxContents,
    ::testing::Values(
        ContentCase{"Gold,1:2,3,0;Helmet,1:1,1,1", 2, nullptr},
        ContentCase{" Gold , 1 : 2 , 3 , 0 ", 1, nullptr},
        ContentCase{"Gold,1:2,3,0;Coin,1:1,1,1;Helmet,1:1,1,1", 1, kBadName},
        ContentCase{"Gold,1:2,3,0;", 1, kBadName}, ContentCase{"", 0, kBadName},
        ContentCase{"Gold,1:2,3,0;Helmet,1-2,1,1", 1,
                    "QM01.WatchADRewardBoxModelProxyAnalysisProps()/ init Error bad number in "
                    "Helmet,1-2,1,1"},
        ContentCase{"Gold,1:2,x,0", 0,
                    "QM01.WatchADRewardBoxModelProxyAnalysisProps()/ init Error bad number in "
                    "Gold,1:2,x,0"}));

// No last claim time is stored here, so there is no earlier day to compare with. The saved 1 must
// stay 1 rather than be refilled to 3, and the load must raise no event.
TEST_F(AdRewards, FirstStartEverKeepsTheSavedCounts) {
  SaveClaimsLeft(1);
  Listen({ViewEnum::AdRewardCurDayEnableObtainCntChange});
  for (const IWatchAdRewardModel* reward : proxy().RewardList())
    EXPECT_EQ(reward->CurDayEnableObtainCnt(), 1);
  EXPECT_TRUE(events().empty());
}

struct DayCase {
  int utcOffsetSeconds;
  int secondsFromLocalMidnight;  // of the last claim, against today's local midnight
  bool reset;
};

class AdRewardDays : public AdRewards, public ::testing::WithParamInterface<DayCase> {};

TEST_P(AdRewardDays, ClaimsComeBackAfterLocalMidnight) {
  const DayCase& c = GetParam();
  clock().SetUtcOffset(c.utcOffsetSeconds);
  const std::int64_t now = kStartUnixSeconds;
  // Shifts to local time, takes the seconds since local midnight and subtracts them from now. At
  // UTC+2 the local time is 11:00, so 39600 seconds come off and midnight falls at 22:00 UTC the
  // day before; at UTC-5 it falls at 05:00 UTC.
  const std::int64_t localMidnight = now - (now + c.utcOffsetSeconds) % 86400;
  store().SetInt("PlayerModel_AdRewardLastObtainTime",
                 static_cast<int>(localMidnight + c.secondsFromLocalMidnight));
  SaveClaimsLeft(0);
  // Listening has to start before the proxy is first used, because the refill and its events
  // happen during the load.
  Listen({ViewEnum::AdRewardCurDayEnableObtainCntChange});

  const int expected = c.reset ? 3 : 0;
  for (const IWatchAdRewardModel* reward : proxy().RewardList()) {
    EXPECT_EQ(reward->CurDayEnableObtainCnt(), expected) << reward->Name();
    EXPECT_EQ(store().GetInt("WatchAdRewardModel_" + reward->Name() + "_CurDayEnableObtainCnt", -1),
              expected);
  }
  // A refill raises one event for each of the four rewards that were built.
  EXPECT_EQ(CountRaised(ViewEnum::AdRewardCurDayEnableObtainCntChange), c.reset ? 4u : 0u);
}

// 09:00 UTC is 11:00 in UTC+2 and 04:00 in UTC-5; one second either side of each zone's midnight.
INSTANTIATE_TEST_SUITE_P(Cases, AdRewardDays,
                         ::testing::Values(DayCase{2 * 3600, -1, true}, DayCase{2 * 3600, 0, false},
                                           DayCase{2 * 3600, 3600, false},
                                           DayCase{-5 * 3600, -1, true},
                                           DayCase{-5 * 3600, 1, false},
                                           DayCase{-5 * 3600, -86400, true}));

TEST_F(AdRewards, TheSameInstantIsTodayInOneZoneAndYesterdayInAnother) {
  // 23:30 UTC the day before is already today in UTC+2.
  const int lastClaim = static_cast<int>(kStartUnixSeconds - 9 * 3600 - 1800);
  SaveClaimsLeft(0);
  store().SetInt("PlayerModel_AdRewardLastObtainTime", lastClaim);
  clock().SetUtcOffset(2 * 3600);  // 01:30 today there
  EXPECT_EQ(proxy().RewardList()[0]->CurDayEnableObtainCnt(), 0);

  // The day check runs on load, so the proxy must be dropped before the new offset can take
  // effect. The saved counts are still 0, as the first load refilled nothing.
  WatchADRewardBoxModelProxy::Reset();
  clock().SetUtcOffset(0);  // 23:30 yesterday here
  EXPECT_EQ(proxy().RewardList()[0]->CurDayEnableObtainCnt(), 3);
}

TEST_F(AdRewards, ClaimsCountDownPerEntryAndResetAllRefills) {
  Listen({ViewEnum::AdRewardCurDayEnableObtainCntChange});
  // The argument is the row id. Two claims take GoldBox from its FreeTimes of 3 down to 1.
  EXPECT_TRUE(proxy().AdRewardObtainReward(3));
  EXPECT_TRUE(proxy().AdRewardObtainReward(3));
  EXPECT_EQ(Reward(3).CurDayEnableObtainCnt(), 1);
  EXPECT_EQ(store().GetInt("WatchAdRewardModel_GoldBox_CurDayEnableObtainCnt", -1), 1);
  ASSERT_EQ(events().size(), 2u);
  // The payload is a pointer to the reward itself, so a listener can read the new count from it.
  EXPECT_EQ(engine::PayloadCast<IWatchAdRewardModel*>(events()[1].payload), &Reward(3));

  ClearEvents();
  EXPECT_FALSE(proxy().AdRewardObtainReward(2));  // the left-out row
  EXPECT_TRUE(events().empty());

  // Refilling raises an event for full rewards too: only GoldBox was below 3, yet four events
  // arrive.
  proxy().ReSetAllCurDayEnableObtainCnt();
  EXPECT_EQ(Reward(3).CurDayEnableObtainCnt(), 3);
  EXPECT_EQ(events().size(), 4u);
}

// Both rows save under the same key because it contains only the name. One claim on row 0 stores
// 2, and after a reload row 1 starts from that 2.
TEST_F(AdRewards, RowsOfOneNameShareTheirCount) {
  WriteTable("ADReward.txt",
             "[0]\nName=Gold\nDisplayName=a\nFreeTimes=3\nProps=Gold,1:1,1,0\n\n"
             "[1]\nName=Gold\nDisplayName=b\nFreeTimes=3\nProps=Gold,2:2,1,0\n");
  proxy().AdRewardObtainReward(0);
  WatchADRewardBoxModelProxy::Reset();
  EXPECT_EQ(Reward(1).CurDayEnableObtainCnt(), 2);
}

}  // namespace
