/*
 * Checks the saved player profile: what a first load creates, what later loads read back, and what
 * each setter writes and announces. The model loads from the store on first access and its setters
 * write at once, so resetting the proxy stands for a new run of the game. Values placed directly
 * in the store must therefore be there before the first access or followed by a reset. Time comes
 * from the fixture's clock, which lets the tests move across days and past 2038.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "data/DateTime.h"
#include "data/DateTimeUtil.h"
#include "engine/core/Payload.h"
#include "profile/OffLineRewardPageData.h"
#include "profile/PVPMapProxy.h"
#include "profile/PlayerModelProxy.h"
#include "profile/ViewEnum.h"

using QM01::PlayerModel;
using QM01::PlayerModelProxy;
using QM01::ViewEnum;

namespace {

// The first call after a reset loads the profile. Do not keep the reference across a reset.
PlayerModel& Model() { return PlayerModelProxy::Instance().PlayerModel(); }

// Seconds on the test clock, which moves when a test moves it, so a stamp taken by the model can
// be compared exactly.
std::int64_t Now() { return DateTimeUtil::DateTimeToTimeStamp(DateTime::Now()); }

// The start of the current day in seconds, the form in which sign-in and lottery dates are
// compared here.
std::int64_t Today() { return DateTimeUtil::GetDateZeroTimeStamp(DateTime::Now()); }

// Every key the player model may write.
const std::vector<std::string> kModelKeys = {"PlayerModel_CurHeadId",
                                             "PlayerModel_CurFlagId",
                                             "PlayerModel_CurName",
                                             "PlayerModel_CurWinningStreak",
                                             "PlayerModel_CurCoin",
                                             "PlayerModel_CurCup",
                                             "PlayerModel_CurPVPMapId",
                                             "PlayerModel_CurZombieMapId",
                                             "PlayerModel_CurVORXMapId",
                                             "PlayerModel_CurPVELevelId",
                                             "PlayerModel_PVEUnLockMaxLevelId",
                                             "PlayerModel_QuitApplicationTime",
                                             "PlayerModel_LotteryCnt",
                                             "PlayerModel_AdRewardLastObtainTime",
                                             "PlayerModel_DailyRewardSignDays",
                                             "PlayerModel_DailyRewardLastSignDate",
                                             "PlayerModel_DailyRewardSignRoundNumber",
                                             "PlayerModel_IsUnLockAllWeapon",
                                             "PlayerModel_IsNewPlayer",
                                             "PlayerModel_LastEquipWeaponType",
                                             "PlayerModel_LastLotteryDateTime",
                                             "PlayerModel_PveGiftBoxObtainRound",
                                             "PlayerModel_IsRateFive",
                                             "BattleNum",
                                             "IsOpenRateNum"};

}  // namespace

class PlayerModelTest : public ProfileFixture {
 protected:
  // A later run of the game: the model is read again from the same store.
  void Reload() { PlayerModelProxy::Reset(); }
};

// Reading defaults must not save them. Just the flag, the name and the new-player mark are
// written, so the coins read 2000 while their key stays absent.
TEST_F(PlayerModelTest, FreshStoreLoadsDefaultsAndWritesOnlyTheFirstLoadKeys) {
  const PlayerModel& m = Model();
  EXPECT_EQ(m.CurCoin(), 2000);
  EXPECT_EQ(m.CurCup(), 0);
  EXPECT_EQ(m.CurPVPMapId(), 1);
  EXPECT_EQ(m.CurZombieMapId(), 1);
  EXPECT_EQ(m.CurVORXMapId(), 1);
  EXPECT_EQ(m.CurPVELevelId(), 1);
  EXPECT_EQ(m.PVEUnLockMaxLevelId(), 1);
  EXPECT_EQ(m.LastEquipWeaponType(), QM01::WeaponType::Assault);
  EXPECT_EQ(m.CurHeadId(), 0);
  EXPECT_EQ(m.CurCountryId(), 56);
  EXPECT_EQ(m.CurName(), "Player");
  // Both stamps start at the current time rather than at 0, so a new profile does not appear to
  // have been away for decades.
  EXPECT_EQ(m.QuitApplicationTime(), Now());
  EXPECT_EQ(m.AdRewardLastObtainTime(), Now());
  EXPECT_EQ(m.BloodVolume, 200);
  EXPECT_FALSE(m.OfflineRewardIsObtain);
  EXPECT_TRUE(m.IsNewPlayer());

  // Goes through the full key list, so a default that starts to be written on load is caught under
  // its key name.
  for (const std::string& key : kModelKeys) {
    const bool firstLoadKey = key == "PlayerModel_CurFlagId" || key == "PlayerModel_CurName" ||
                              key == "PlayerModel_IsNewPlayer";
    EXPECT_EQ(store().HasKey(key), firstLoadKey) << key;
  }
  EXPECT_EQ(store().GetInt("PlayerModel_CurFlagId", -1), 56);
  EXPECT_EQ(store().GetString("PlayerModel_CurName"), "Player");
  EXPECT_EQ(store().GetInt("PlayerModel_IsNewPlayer", -1), 1);
  EXPECT_TRUE(events.empty()) << "loading announces nothing";
}

TEST_F(PlayerModelTest, ALaterLoadReadsWhatWasSavedAndIsNotNew) {
  Model().SetCurName("Ghost");
  Model().SetCurCountryId(3);
  Model().SetCurCoin(75);
  Model().SetCurHeadId(9);
  Model().SetLastEquipWeaponType(QM01::WeaponType::Sniper);
  Model().SetIsRateFive(true);
  Model().SetBattleNum(4);
  // No save call comes before this, because each setter has already written its value.
  Reload();

  const PlayerModel& m = Model();
  // The first load stored the flag id, so this second one finds an existing profile.
  EXPECT_FALSE(m.IsNewPlayer());
  EXPECT_EQ(m.CurName(), "Ghost");
  EXPECT_EQ(m.CurCountryId(), 3);
  EXPECT_EQ(m.CurCoin(), 75);
  EXPECT_EQ(m.CurHeadId(), 9);
  EXPECT_EQ(m.LastEquipWeaponType(), QM01::WeaponType::Sniper);
  EXPECT_TRUE(m.IsRateFive());
  EXPECT_EQ(m.BattleNum(), 4);
}

TEST_F(PlayerModelTest, AProfileWithAFlagButNoNameReadsAnEmptyName) {
  // The flag id alone makes the profile an existing one, so the missing name is neither replaced
  // by the default nor written.
  store().SetInt("PlayerModel_CurFlagId", 7);
  EXPECT_EQ(Model().CurCountryId(), 7);
  EXPECT_EQ(Model().CurName(), "");
  EXPECT_FALSE(store().HasKey("PlayerModel_CurName"));
}

TEST_F(PlayerModelTest, OnlyAStoredOneReadsAsTrue) {
  // 2 and -1 are the telling values: the load compares with 1 and does not take a nonzero number
  // for true.
  for (int stored : {0, 1, 2, -1}) {
    store().SetInt("PlayerModel_IsUnLockAllWeapon", stored);
    store().SetInt("PlayerModel_IsRateFive", stored);
    // Flags are read on load, so the values just stored need a fresh model.
    Reload();
    EXPECT_EQ(Model().IsUnLockAllWeapon(), stored == 1) << stored;
    EXPECT_EQ(Model().IsRateFive(), stored == 1) << stored;
  }
}

// One row of the table below: the key the setter writes, the event it sends, and a wrapper that
// gives the setters a common signature.
struct AnnouncedSetter {
  const char* key;
  ViewEnum event;
  std::function<void(PlayerModel&, int)> set;
};

class PlayerModelAnnouncedSetter : public PlayerModelTest,
                                   public ::testing::WithParamInterface<AnnouncedSetter> {};

// The setter does not compare with the current value, so the same 7 set twice sends two events.
// Listeners must cope with an event that changes nothing.
TEST_P(PlayerModelAnnouncedSetter, WritesAtOnceAndAnnouncesEvenAnEqualValue) {
  const AnnouncedSetter& c = GetParam();
  c.set(Model(), 7);
  c.set(Model(), 7);
  EXPECT_EQ(store().GetInt(c.key, 0), 7);
  ASSERT_EQ(EventIds(), (std::vector<int>{Id(c.event), Id(c.event)}));
  EXPECT_EQ(engine::PayloadCast<int>(events[1].payload), 7);
}

// Covers the setters that announce an int. The ad claim stamp has its own test, since its payload
// is 64 bits wide, and the cup count has one because it sends no event of its own.
INSTANTIATE_TEST_SUITE_P(
    Setters, PlayerModelAnnouncedSetter,
    ::testing::Values(
        AnnouncedSetter{"PlayerModel_CurCoin", ViewEnum::PlayerCoinChanged,
                        [](PlayerModel& m, int v) { m.SetCurCoin(v); }},
        AnnouncedSetter{"PlayerModel_CurPVPMapId", ViewEnum::PlayerPVPMapIdModified,
                        [](PlayerModel& m, int v) { m.SetCurPVPMapId(v); }},
        AnnouncedSetter{"PlayerModel_CurZombieMapId", ViewEnum::PlayerZombieMapIdModified,
                        [](PlayerModel& m, int v) { m.SetCurZombieMapId(v); }},
        AnnouncedSetter{"PlayerModel_CurVORXMapId", ViewEnum::PlayerVORXMapIdModified,
                        [](PlayerModel& m, int v) { m.SetCurVORXMapId(v); }},
        AnnouncedSetter{"PlayerModel_CurPVELevelId", ViewEnum::PlayerPVECurLevelModified,
                        [](PlayerModel& m, int v) { m.SetCurPVELevelId(v); }},
        AnnouncedSetter{"PlayerModel_LotteryCnt", ViewEnum::PlayerCurLotteryCntChanged,
                        [](PlayerModel& m, int v) { m.SetLotteryCnt(v); }}));

// One second past the last second a signed 32-bit count of seconds holds (2038-01-19 03:14:07 UTC).
constexpr std::int64_t kPast2038 = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;

TEST_F(PlayerModelTest, TheAdClaimStampIsWrittenAndAnnouncedAs64Bits) {
  // Lies 3601 seconds above the 32-bit maximum, so narrowing it anywhere on the way would change
  // the value.
  const std::int64_t stamp = kPast2038 + 3600;
  Model().SetAdRewardLastObtainTime(stamp);
  Model().SetAdRewardLastObtainTime(stamp);
  EXPECT_EQ(store().GetLong("PlayerModel_AdRewardLastObtainTime"), stamp);
  const int id = Id(ViewEnum::AdRewardLastObtainRewardTimeChanged);
  ASSERT_EQ(EventIds(), (std::vector<int>{id, id})) << "also for an equal value";
  // Listeners must cast this payload to a 64-bit integer, not to int as for the other announced
  // values.
  EXPECT_EQ(engine::PayloadCast<std::int64_t>(events[1].payload), stamp);
}

TEST_F(PlayerModelTest, TimeStampsAfter2038RoundTrip) {
  // Moved before the first access, so that even the default stamps are taken past the limit. The
  // 30 days leave room for the start of the day to lie past it too.
  clock().Set(kPast2038 + 30 * 86400);
  EXPECT_EQ(Model().QuitApplicationTime(), Now()) << "a fresh profile starts at the clock";
  EXPECT_EQ(Model().AdRewardLastObtainTime(), Now());

  PlayerModelProxy::Instance().SetQuitApplicationTime();
  Model().SetAdRewardLastObtainTime(Now() + 5);
  Model().SetDailyRewardLastSignDate(Today());
  Model().SetLastLotteryDateTime(Today() + 86400);
  Reload();

  // Guards the test itself: if the start of the day still fitted 32 bits, the checks on dates
  // would prove nothing.
  EXPECT_GT(Today(), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(Model().QuitApplicationTime(), Now());
  EXPECT_EQ(Model().AdRewardLastObtainTime(), Now() + 5);
  EXPECT_EQ(Model().DailyRewardLastSignDate(), Today());
  EXPECT_EQ(Model().LastLotteryDateTime(), Today() + 86400);
  EXPECT_EQ(store().GetLong("PlayerModel_QuitApplicationTime"), Now());
  EXPECT_EQ(store().GetLong("PlayerModel_LastLotteryDateTime"), Today() + 86400);
}

// The stamps are read as 64-bit values but may sit in the store as plain ints, and such entries
// must load unchanged. -1 comes back as it is, since stamps have no floor.
TEST_F(PlayerModelTest, StampsSavedAsIntsBeforeStillRead) {
  store().SetInt("PlayerModel_QuitApplicationTime", 1772440000);
  store().SetInt("PlayerModel_AdRewardLastObtainTime", -1);
  store().SetInt("PlayerModel_DailyRewardLastSignDate", 1772402400);
  store().SetInt("PlayerModel_LastLotteryDateTime", 1772316000);
  EXPECT_EQ(Model().QuitApplicationTime(), 1772440000);
  EXPECT_EQ(Model().AdRewardLastObtainTime(), -1);
  EXPECT_EQ(Model().DailyRewardLastSignDate(), 1772402400);
  EXPECT_EQ(Model().LastLotteryDateTime(), 1772316000);
}

TEST_F(PlayerModelTest, OfflineTimeCountsAcross2038) {
  // Quitting 5 seconds before the limit and returning 5 seconds after it must give 10; a stamp
  // wrapped to a negative number would give a huge gap instead.
  clock().Set(kPast2038 - 5);
  PlayerModelProxy::Instance().SetQuitApplicationTime();
  clock().Advance(10);
  EXPECT_EQ(PlayerModelProxy::Instance().GetOfflineTime(), 10);
}

// Like AnnouncedSetter, but with a getter in place of the event, because there is no payload to
// check the value in memory against.
struct QuietSetter {
  const char* key;
  std::function<void(PlayerModel&, int)> set;
  std::function<int(const PlayerModel&)> get;
};

class PlayerModelQuietSetter : public PlayerModelTest,
                               public ::testing::WithParamInterface<QuietSetter> {};

TEST_P(PlayerModelQuietSetter, WritesAtOnceAndAnnouncesNothing) {
  const QuietSetter& c = GetParam();
  // The value is 1 because it suits the whole table: the boolean setters turn it into true, which
  // is stored as 1 again.
  c.set(Model(), 1);
  EXPECT_EQ(store().GetInt(c.key, -1), 1);
  EXPECT_EQ(c.get(Model()), 1);
  EXPECT_TRUE(events.empty());
}

// The wrappers convert booleans, the weapon type and the 64-bit dates to int, which loses nothing
// for the value 1. The country id is saved under the key PlayerModel_CurFlagId, so both names
// refer to the same number.
INSTANTIATE_TEST_SUITE_P(
    Setters, PlayerModelQuietSetter,
    ::testing::Values(
        QuietSetter{"PlayerModel_CurHeadId", [](PlayerModel& m, int v) { m.SetCurHeadId(v); },
                    [](const PlayerModel& m) { return m.CurHeadId(); }},
        QuietSetter{"PlayerModel_CurFlagId", [](PlayerModel& m, int v) { m.SetCurCountryId(v); },
                    [](const PlayerModel& m) { return m.CurCountryId(); }},
        QuietSetter{"PlayerModel_CurWinningStreak",
                    [](PlayerModel& m, int v) { m.SetCurWinningStreak(v); },
                    [](const PlayerModel& m) { return m.CurWinningStreak(); }},
        QuietSetter{"PlayerModel_PVEUnLockMaxLevelId",
                    [](PlayerModel& m, int v) { m.SetPVEUnLockMaxLevelId(v); },
                    [](const PlayerModel& m) { return m.PVEUnLockMaxLevelId(); }},
        QuietSetter{"PlayerModel_DailyRewardSignDays",
                    [](PlayerModel& m, int v) { m.SetDailyRewardSignDays(v); },
                    [](const PlayerModel& m) { return m.DailyRewardSignDays(); }},
        QuietSetter{"PlayerModel_DailyRewardLastSignDate",
                    [](PlayerModel& m, int v) { m.SetDailyRewardLastSignDate(v); },
                    [](const PlayerModel& m) { return m.DailyRewardLastSignDate(); }},
        QuietSetter{"PlayerModel_DailyRewardSignRoundNumber",
                    [](PlayerModel& m, int v) { m.SetDailyRewardSignRoundNumber(v); },
                    [](const PlayerModel& m) { return m.DailyRewardSignRoundNumber(); }},
        QuietSetter{"PlayerModel_IsUnLockAllWeapon",
                    [](PlayerModel& m, int v) { m.SetIsUnLockAllWeapon(v == 1); },
                    [](const PlayerModel& m) { return m.IsUnLockAllWeapon() ? 1 : 0; }},
        QuietSetter{"PlayerModel_LastEquipWeaponType",
                    [](PlayerModel& m, int v) {
                      m.SetLastEquipWeaponType(static_cast<QM01::WeaponType>(v));
                    },
                    [](const PlayerModel& m) { return static_cast<int>(m.LastEquipWeaponType()); }},
        QuietSetter{"PlayerModel_LastLotteryDateTime",
                    [](PlayerModel& m, int v) { m.SetLastLotteryDateTime(v); },
                    [](const PlayerModel& m) { return m.LastLotteryDateTime(); }},
        QuietSetter{"PlayerModel_PveGiftBoxObtainRound",
                    [](PlayerModel& m, int v) { m.SetPVEGiftBoxObtainRound(v); },
                    [](const PlayerModel& m) { return m.PVEGiftBoxObtainRound(); }},
        QuietSetter{"PlayerModel_IsRateFive",
                    [](PlayerModel& m, int v) { m.SetIsRateFive(v == 1); },
                    [](const PlayerModel& m) { return m.IsRateFive() ? 1 : 0; }},
        QuietSetter{"BattleNum", [](PlayerModel& m, int v) { m.SetBattleNum(v); },
                    [](const PlayerModel& m) { return m.BattleNum(); }},
        QuietSetter{"IsOpenRateNum", [](PlayerModel& m, int v) { m.SetIsOpenRateNum(v); },
                    [](const PlayerModel& m) { return m.IsOpenRateNum(); }}));

TEST_F(PlayerModelTest, NegativeCupsAreStoredAsZeroAndStillRunTheUnlockWalk) {
  // 120 lies between the 100 that map 2 needs and the 250 of map 3, so setting the count opens
  // exactly one of the two.
  Model().SetCurCup(120);
  EXPECT_TRUE(QM01::PVPMapProxy::Instance().MapAt(2)->Unlocked()) << "Townlet needs 100";
  EXPECT_FALSE(QM01::PVPMapProxy::Instance().MapAt(3)->Unlocked()) << "Corridor needs 250";
  // Drops whatever the unlock above sent, so that the check at the end sees the second call alone.
  events.clear();

  // The count is raised to 0 before it is kept, so memory and store agree.
  Model().SetCurCup(-5);
  EXPECT_EQ(Model().CurCup(), 0);
  EXPECT_EQ(store().GetInt("PlayerModel_CurCup", -1), 0);
  EXPECT_TRUE(events.empty()) << "no event of its own; unlocked maps stay unlocked";
}

TEST_F(PlayerModelTest, CoinsHaveNoFloor) {
  // Forces the load first, so that the single event expected below belongs to SetCurCoin.
  Model();
  events.clear();
  Model().SetCurCoin(-100);
  EXPECT_EQ(Model().CurCoin(), -100);
  EXPECT_EQ(store().GetInt("PlayerModel_CurCoin", 0), -100);
  ASSERT_EQ(EventIds(), std::vector<int>{Id(ViewEnum::PlayerCoinChanged)});
  EXPECT_EQ(engine::PayloadCast<int>(events[0].payload), -100);
}

// A save edited by hand must not bring back a negative count where the setter keeps a floor;
// coins have none and read back as saved.
TEST_F(PlayerModelTest, ANegativeSavedCountReadsAsZeroWhereTheCountHasAFloor) {
  // Written past the setters, so the floor has to be applied by the load as well.
  store().SetInt("PlayerModel_CurCup", -40);
  store().SetInt("PlayerModel_LotteryCnt", -3);
  store().SetInt("PlayerModel_CurCoin", -500);
  EXPECT_EQ(Model().CurCup(), 0);
  EXPECT_EQ(Model().LotteryCnt(), 0);
  EXPECT_EQ(Model().CurCoin(), -500);
}

// Seven signed days end a round. If the last sign-in was yesterday the count restarts at 0; if it
// was today it stays at 7, so the finished round remains visible until the day is over.
TEST_F(PlayerModelTest, AFinishedSignInRoundRestartsOnALaterDayOnly) {
  const std::int64_t yesterday = DateTimeUtil::GetDateZeroTimeStamp(DateTime::Now().AddDays(-1));
  for (const auto& [lastSign, expected] : {std::pair{yesterday, 0}, std::pair{Today(), 7}}) {
    store().SetInt("PlayerModel_DailyRewardSignDays", 7);
    store().SetLong("PlayerModel_DailyRewardLastSignDate", lastSign);
    PlayerModelProxy::Reset();
    EXPECT_EQ(Model().DailyRewardSignDays(), expected);
    // The load corrects the count in memory and does not write it back, so a later reader of the
    // raw key still finds 7.
    EXPECT_EQ(store().GetInt("PlayerModel_DailyRewardSignDays", -1), 7) << "memory only";
  }
}

// Two days away count as 86400 seconds. A clock set back an hour gives -3600, not 0, so callers
// have to handle a negative result.
TEST_F(PlayerModelTest, OfflineTimeIsCappedAtADayAndNegativeWhenTheClockWentBack) {
  struct Case {
    int secondsSinceQuit;
    int expected;
  };
  for (const Case& c :
       {Case{2 * 86400, 86400}, Case{86400, 86400}, Case{10, 10}, Case{-3600, -3600}}) {
    // Taken anew for each case, because the clock keeps the shift made by the previous one.
    PlayerModelProxy::Instance().SetQuitApplicationTime();
    clock().Advance(c.secondsSinceQuit);
    EXPECT_EQ(PlayerModelProxy::Instance().GetOfflineTime(), c.expected) << c.secondsSinceQuit;
  }
  EXPECT_EQ(store().GetLong("PlayerModel_QuitApplicationTime", 0), Model().QuitApplicationTime());
}

// The proxy calls must save and announce just as the model's setters do, so the events reveal
// whether one of them bypassed its setter.
TEST_F(PlayerModelTest, ProxyOperationsGoThroughTheSetters) {
  auto& proxy = PlayerModelProxy::Instance();
  proxy.SetWinsStreak(true);
  proxy.SetWinsStreak(true);
  EXPECT_EQ(Model().CurWinningStreak(), 2);
  // A loss sets the streak to 0 instead of taking one off.
  proxy.SetWinsStreak(false);
  EXPECT_EQ(Model().CurWinningStreak(), 0);

  proxy.AddCurDayLotteryCnt(1);
  proxy.AddCurDayLotteryCnt(2);
  proxy.SetCoin(5);
  proxy.ModifyPVPMapId(3);
  proxy.ModifyZombieMapId(2);
  // The calls add to the count, 1 + 2 = 3, and do not replace it.
  EXPECT_EQ(Model().LotteryCnt(), 3);
  // The ids are written as numbers, which pins the enum values: two lottery events, then coins,
  // PVP map and zombie map, in call order. The streak calls before them add nothing, being quiet.
  EXPECT_EQ(EventIds(), (std::vector<int>{1005, 1005, 1000, 1001, 1002}));

  proxy.SetPlayerName("Nova");
  proxy.SetPlayerHead(4);
  proxy.SetPlayerCountry(12);
  EXPECT_EQ(store().GetString("PlayerModel_CurName"), "Nova");
  EXPECT_EQ(store().GetInt("PlayerModel_CurHeadId", -1), 4);
  EXPECT_EQ(store().GetInt("PlayerModel_CurFlagId", -1), 12);
}

// Coins are seconds * 17 / 120, rounded up: a day gives 720 * 17 = 12240, a minute 8.5 and so 9,
// and one second still 1. Zero or negative time pays nothing, which absorbs a clock that went
// back.
TEST_F(PlayerModelTest, OfflineRewardPaysSeventeenCoinsPerTwoMinutesRoundedUp) {
  struct Case {
    int seconds;
    int coins;
  };
  for (const Case& c :
       {Case{86400, 12240}, Case{60, 9}, Case{1, 1}, Case{120, 17}, Case{0, 0}, Case{-3600, 0}})
    EXPECT_EQ(QM01::OffLineRewardPageData::RewardCoinCntFor(c.seconds), c.coins) << c.seconds;

  PlayerModelProxy::Instance().SetQuitApplicationTime();
  // Three days away are capped at one, so the page shows 86400 seconds and the reward of a single
  // day.
  clock().Advance(3 * 86400);
  const auto page = QM01::OffLineRewardPageData::FromProfile();
  EXPECT_EQ(page.OffLineTime, 86400);
  EXPECT_EQ(page.RewardCoinCnt, 12240);
  // Still the starting balance: building the page does not pay the reward.
  EXPECT_EQ(page.PlayerCoinCnt, 2000);
  // FromProfile is more than a read. It also sets this flag, which is false after a fresh load.
  EXPECT_TRUE(Model().OfflineRewardIsObtain);
}
