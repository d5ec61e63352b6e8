/*
 * Checks when a gun may fire: the rate in automatic, semi-automatic, burst and release modes, and
 * the conditions that hold a shot back. The mode tests run over pairs of frame rate and fire rate,
 * because the number of shots must depend on the second and not the first. Shots are counted
 * through HoldFire or by the fall in bulletsLeft from a clip of 1000. The remaining tests look at
 * the shot clock, the draw time and the source of the ammunition.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "player/WeaponRig.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/WeaponBehavior.h"

namespace {

using engine::Runtime;

struct RateCase {
  float fps;
  float fireRate;
};

class WeaponFireModes : public WeaponRig, public ::testing::WithParamInterface<RateCase> {};

// Held fire follows the shot clock, not the frame rate: the audio clock below 0.3 s between
// shots, the game clock above.
TEST_P(WeaponFireModes, AutomaticFireMatchesTheRateOverThreeSeconds) {
  Runtime::SetFrameTime(1.0f / GetParam().fps);
  MakeGun([](WeaponBehavior& w) { w.fireRate = GetParam().fireRate; });
  // Three seconds give 30 shots at 0.1, 45 at 0.0667 and 6 at 0.5. One shot either way is allowed
  // for where the first and last fall.
  const int expected = static_cast<int>(std::lround(3.0f / GetParam().fireRate));
  EXPECT_NEAR(HoldFire(3.0f), expected, 1);
}

TEST_P(WeaponFireModes, SemiAutomaticFiresOncePerPressAndNoFasterThanTheRate) {
  Runtime::SetFrameTime(1.0f / GetParam().fps);
  MakeGun([](WeaponBehavior& w) {
    w.fireRate = GetParam().fireRate;
    w.semiAuto = true;
  });
  EXPECT_EQ(HoldFire(3.0f), 1);
  // Tapping as fast as the frames allow still leaves no more than the rate.
  const int before = gun->bulletsLeft();
  // One tap takes two frames, a press and a release. At 144 frames per second that is about 216
  // taps in three seconds, far more than the 30 shots a rate of 0.1 permits.
  for (float t = 0.0f; t < 3.0f; t += 2.0f * Runtime::frameTime()) {
    Press(true);
    Step();
    Press(false);
    Step();
  }
  const int taps = before - gun->bulletsLeft();
  // The extra one allows for a shot at both ends of the interval.
  EXPECT_LE(taps, static_cast<int>(std::lround(3.0f / GetParam().fireRate)) + 1);
  EXPECT_GE(taps, 1);
}

TEST_P(WeaponFireModes, BurstFiresItsShotsOncePerPressAtTheRate) {
  Runtime::SetFrameTime(1.0f / GetParam().fps);
  MakeGun([](WeaponBehavior& w) {
    w.fireRate = GetParam().fireRate;
    w.burstFire = true;
    w.burstShots = 3;
  });
  Press(true);
  const float start = engine::Time::time();
  while (gun->bulletsLeft() > 997 && engine::Time::time() - start < 3.0f) Step();
  const float burstLength = engine::Time::time() - start;
  // Keeps the trigger down for the rest of the three seconds, so a fourth shot would show in the
  // count.
  StepSeconds(3.0f - burstLength);
  Press(false);
  Step();
  EXPECT_EQ(gun->bulletsLeft(), 997);
  // The third shot is scheduled two rates after the first, less the clock's look-ahead, and
  // never sooner than 0.8 of a rate after the second.
  const float rate = GetParam().fireRate;
  // At a rate of 0.1 the first term wins with 0.18 s against 0.1 s; at 0.5 both terms give 0.9 s.
  EXPECT_NEAR(burstLength, std::max(1.8f * rate, 2.0f * rate - 0.1f), 2.5f * Runtime::frameTime());
  // After the release a new pull starts a new burst, again of three.
  EXPECT_EQ(HoldFire(3.0f), 3);
}

TEST_P(WeaponFireModes, FireOnReleaseShootsOnceAfterTheReleaseTime) {
  Runtime::SetFrameTime(1.0f / GetParam().fps);
  MakeGun([](WeaponBehavior& w) {
    w.fireRate = GetParam().fireRate;
    w.fireOnRelease = true;
  });
  Press(true);
  StepSeconds(1.5f);
  EXPECT_EQ(gun->bulletsLeft(), 1000) << "drawing back never shoots";
  // The pull builds up while the trigger is down, though no round leaves the gun.
  EXPECT_GT(gun->fireHoldMult, 0.0f);
  Press(false);
  const float released = engine::Time::time();
  while (gun->bulletsLeft() == 1000 && engine::Time::time() - released < 2.0f) Step();
  EXPECT_EQ(gun->bulletsLeft(), 999);
  EXPECT_NEAR(engine::Time::time() - released, gun->releaseTime, 2.5f * Runtime::frameTime());
  // Waits on to show that one release gives one shot.
  StepSeconds(2.0f);
  EXPECT_EQ(gun->bulletsLeft(), 999);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, WeaponFireModes,
                         ::testing::Values(RateCase{20, 0.1f}, RateCase{30, 0.1f},
                                           RateCase{60, 0.1f}, RateCase{144, 0.1f},
                                           RateCase{60, 0.0667f}, RateCase{30, 0.5f},
                                           RateCase{90, 0.5f}));

using WeaponFireCycle = WeaponRig;

TEST_F(WeaponFireCycle, ClockWaitsFourFifthsOfTheRateAndRestartsAfterAPause) {
  MakeGun([](WeaponBehavior& w) { w.fireRate = 0.5f; });
  Press(true);
  Step();
  EXPECT_EQ(gun->bulletsLeft(), 999);
  // With a rate of 0.5 the earliest next shot is 0.4 s after the first, and 0.38 s stays just
  // below that.
  StepSeconds(0.38f);
  EXPECT_EQ(gun->bulletsLeft(), 999) << "before 0.8 x the rate";
  Press(false);
  StepSeconds(2.0f);
  const float pressed = engine::Time::time();
  Press(true);
  Step();
  EXPECT_EQ(gun->bulletsLeft(), 998) << "a long pause restarts the clock at the press";
  // The next shot is planned a full rate after the last one; the 0.8 limit is a lower bound, not
  // the schedule.
  EXPECT_NEAR(gun->nextFireTime - gun->lastFireTime, 0.5, 1e-6);
  // Had the clock kept counting through the pause, lastFireTime would lie on the old schedule
  // instead of at the frame of the press.
  EXPECT_NEAR(gun->lastFireTime, pressed + Runtime::frameTime(), 0.02);
}

TEST_F(WeaponFireCycle, NoShotBeforeTheDrawNorDuringTheRecoveryDelay) {
  MakeGun([](WeaponBehavior& w) { w.readyTimeAmt = 5.0f; });
  EXPECT_EQ(HoldFire(1.0f), 0);
  // Removing the draw time from the same gun shows that nothing else was holding it back.
  gun->readyTimeAmt = 0.0f;
  EXPECT_GT(HoldFire(1.0f), 0);
}

TEST_F(WeaponFireCycle, TheEmptySlotFillerNeverShoots) {
  // Zero damage marks the filler, and such a weapon ignores the trigger.
  MakeGun([](WeaponBehavior& w) { w.damage = 0.0f; });
  EXPECT_EQ(HoldFire(1.0f), 0);
}

TEST_F(WeaponFireCycle, AReserveWeaponShootsFromItsReserve) {
  MakeGun([](WeaponBehavior& w) {
    w.doReload = false;
    w.ammo = 3;
  });
  HoldFire(2.0f);
  EXPECT_EQ(gun->ammo, 0);
  // Without reloading, rounds come straight from ammo, so the clip stays at 1000 while the reserve
  // of 3 runs out.
  EXPECT_EQ(gun->bulletsLeft(), 1000);
}

}  // namespace
