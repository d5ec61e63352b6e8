/*
 * Tests the economy check by putting the profile into good and bad states and reading the
 * complaints it returns, where an empty list means every bound holds. Most tests change the shared
 * profile proxies directly and then run the check once. The last test runs it twice over the same
 * unlocks file, because a level going back can be seen only against what an earlier check
 * remembered.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EconomyCheck.h"
#include "profile/PVELevelModel.h"
#include "profile/PVELevelProxy.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"
#include "profile/WatchADRewardBoxModelProxy.h"
#include "profile/WeaponModel.h"
#include "profile/WeaponProxy.h"
#include "support/GameTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

QM01::PlayerModel& Player() { return QM01::PlayerModelProxy::Instance().PlayerModel(); }

class SaveDurabilityEconomy : public GameTest {
 protected:
  std::filesystem::path unlocksFile() const { return tempDir() / "save.db.unlocks"; }
};

TEST_F(SaveDurabilityEconomy, AFreshProfileKeepsEveryBound) {
  EXPECT_THAT(EconomyCheck(unlocksFile()).Check(), IsEmpty());
}

// One way to break the profile, with a piece of the complaint it must cause. The change is a
// function because the parameters are built before the test's fixture is set up; it has to run
// inside the test body.
struct BrokenBound {
  const char* name;
  std::function<void()> breakIt;
  const char* said;
};

class SaveDurabilityEconomyBounds : public SaveDurabilityEconomy,
                                    public ::testing::WithParamInterface<BrokenBound> {};

TEST_P(SaveDurabilityEconomyBounds, EachBrokenBoundIsNamed) {
  EconomyCheck check(unlocksFile());
  GetParam().breakIt();
  // Expects exactly one complaint, so a change that also upsets a second bound fails the test.
  EXPECT_THAT(check.Check(), ElementsAre(HasSubstr(GetParam().said)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveDurabilityEconomyBounds,
    ::testing::Values(BrokenBound{"Coins", [] { Player().SetCurCoin(-5); }, "coins -5"},
                      BrokenBound{"Fragments",
                                  [] {
                                    QM01::WeaponModel& weapon =
                                        *QM01::WeaponProxy::Instance().FragmentWeaponList().at(0);
                                    // Sets the count to exactly the weapon's need without
                                    // unlocking it. Reaching the need is already enough for the
                                    // complaint; it doesn't have to be exceeded.
                                    weapon.SetCurFragment(weapon.FragmentsNumber);
                                  },
                                  "and is still locked"},
                      BrokenBound{"AdClaims",
                                  [] {
                                    QM01::WatchADRewardBoxModelProxy::Instance()
                                        .RewardList()
                                        .at(0)
                                        ->SetCurDayEnableObtainCnt(4);
                                  },
                                  "has 4 claims left today"},
                      BrokenBound{"SignInDays", [] { Player().SetDailyRewardSignDays(8); },
                                  "sign-in days 8"}),
    [](const auto& info) { return std::string(info.param.name); });

// Fragments won for a weapon already unlocked are kept past its need.
TEST_F(SaveDurabilityEconomy, AnUnlockedWeaponMayHoldMoreFragmentsThanItsNeed) {
  QM01::WeaponModel& weapon = *QM01::WeaponProxy::Instance().FragmentWeaponList().at(0);
  // Adding fragments, unlike setting the count as the broken case does, also unlocks the weapon.
  // With a need of 20 this would add 23.
  weapon.AddFragment(weapon.FragmentsNumber + 3);
  // The point rests on this: a weapon still locked with that many fragments would be reported.
  ASSERT_TRUE(weapon.UnLocked());
  EXPECT_THAT(EconomyCheck(unlocksFile()).Check(), IsEmpty());
}

// What was unlocked is remembered beside the save, so a level locked again is caught by the
// next run of the play as well.
TEST_F(SaveDurabilityEconomy, ALevelLockedAgainIsCaughtAcrossARestart) {
  QM01::PVELevelModel& level = *QM01::PVELevelProxy::Instance().LeveList().at(1);
  level.SetUnlocked(true);
  // This check is needed for more than its empty result: it leaves the unlocked level in the file,
  // giving the next one something to compare with.
  EXPECT_THAT(EconomyCheck(unlocksFile()).Check(), IsEmpty());
  level.SetUnlocked(false);
  // A new checker on the same path stands for the restart; only the file links it to the first.
  // The whole message is compared, with 1 for unlocked and 0 for locked.
  EXPECT_THAT(EconomyCheck(unlocksFile()).Check(),
              ElementsAre("PVE level " + std::to_string(level.LeveId) + " went back from 1 to 0"));
}

}  // namespace
