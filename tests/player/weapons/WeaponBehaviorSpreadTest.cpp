/*
 * Checks the random side of a shot: how far rays stray, how the crosshair widens, and how the kick
 * rolls, climbs and jolts the view. The tests set stance, aim or the count of shots already fired,
 * call SprayDirection or WeaponKick directly, and read the result from the gun, the HUD, the look
 * or the camera. Since the draws are random, results are held to bounds over many calls, or the
 * generator is seeded where exact ratios matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "player/WeaponRig.h"
#include "player/body/FPSPlayer.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/camera/SmoothMouseLook.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/WeaponBehavior.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

using WeaponSpread = WeaponRig;

struct StanceCase {
  const char* name;
  bool zoomed;
  bool crouched;
  bool semiSelectable;
  bool melee;
  float factor;  // shotSpreadAmt / shotSpread
};

TEST_F(WeaponSpread, StanceAimAndFireModeScaleTheBaseSpread) {
  MakeGun([](WeaponBehavior& w) { w.shotSpread = 0.3f; });
  // Aim gives a third and crouching three quarters, and the two multiply to a quarter. Aimed semi
  // fire has its own factor of 0.2, not the product of a half and a third, and aiming a melee
  // weapon changes nothing.
  const StanceCase cases[] = {
      {"standing", false, false, false, false, 1.0f},
      {"aimed", true, false, false, false, 1.0f / 3.0f},
      {"crouched", false, true, false, false, 0.75f},
      {"aimed and crouched", true, true, false, false, 0.25f},
      {"semi of a selectable gun", false, false, true, false, 0.5f},
      {"aimed semi of a selectable gun", true, false, true, false, 0.2f},
      {"aimed melee", true, false, false, true, 1.0f},
  };
  for (const StanceCase& c : cases) {
    player->zoomed = c.zoomed;
    walker->SetCrouched(c.crouched);
    gun->fireModeSelectable = c.semiSelectable;
    gun->semiAuto = c.semiSelectable;
    // A swing delay above zero is how the gun tells a melee weapon.
    gun->meleeSwingDelay = c.melee ? 0.2f : 0.0f;
    // Called for its side effect on shotSpreadAmt; the direction itself is not needed.
    gun->SprayDirection();
    EXPECT_NEAR(gun->shotSpreadAmt, 0.3f * c.factor, 1e-6f) << c.name;
  }
}

TEST_F(WeaponSpread, SustainedFireGrowsTheFactorUpToItsCap) {
  MakeGun([](WeaponBehavior& w) {
    w.shotSpread = 0.1f;
    w.useRecoilIncrease = true;
  });
  // Up to 4 shots the factor is a flat 1.2. From 5 on it is the count less 3, to the power 0.6: 6
  // shots give 3^0.6, about 1.93. At 8 that would be about 2.63, so the cap of 2.5 takes over.
  const struct {
    int firedBefore;
    float factor;
  } cases[] = {{0, 1.2f},
               {4, 1.2f},
               {5, std::pow(2.0f, 0.6f)},
               {6, std::pow(3.0f, 0.6f)},
               {7, std::pow(4.0f, 0.6f)},
               {8, 2.5f},
               {40, 2.5f}};
  for (const auto& c : cases) {
    gun->bulletsJustFired = c.firedBefore;
    gun->SprayDirection();
    EXPECT_NEAR(gun->SpreadPerShot(), c.factor, 1e-5f) << c.firedBefore << " shots before";
  }
  gun->useRecoilIncrease = false;
  gun->bulletsJustFired = 20;
  gun->SprayDirection();
  EXPECT_FLOAT_EQ(gun->SpreadPerShot(), 1.0f);
}

TEST_F(WeaponSpread, RaysStrayWithinTheGrownSpreadAndNotAtAllWithout) {
  MakeGun([](WeaponBehavior& w) {
    w.shotSpread = 0.0f;
    w.useRecoilIncrease = true;
  });
  // Far enough into a burst to sit at the cap of 2.5, so a spread of 0.2 allows at most 0.5 to
  // either side.
  gun->bulletsJustFired = 12;
  look->transform().SetRotation(Quaternion::Euler(Vector3{-10.0f, 35.0f, 0.0f}));
  // Turns rays back into the camera's own space, where a straight shot is (0, 0, 1) whatever way
  // the player looks.
  const Quaternion toLocal = Quaternion::Inverse(camera->rotation());
  for (int i = 0; i < 20; ++i) {
    const Vector3 local = toLocal * gun->SprayDirection();
    EXPECT_NEAR(local.x, 0.0f, 1e-5f);
    EXPECT_NEAR(local.y, 0.0f, 1e-5f);
    EXPECT_NEAR(local.z, 1.0f, 1e-5f);
  }
  gun->shotSpread = 0.2f;
  float widest = 0.0f;
  for (int i = 0; i < 200; ++i) {
    const Vector3 local = toLocal * gun->SprayDirection();
    EXPECT_LE(std::abs(local.x), 2.5f * 0.2f + 1e-5f);
    EXPECT_LE(std::abs(local.y), 2.5f * 0.2f + 1e-5f);
    widest = std::max(widest, std::abs(local.x));
  }
  // Guards the other side of the bound: without growth no ray could stray beyond 0.2.
  EXPECT_GT(widest, 0.4f);
}

TEST_F(WeaponSpread, EachRaySizesTheCrosshairAndItsShareDecays) {
  MakeGun([](WeaponBehavior& w) {
    w.shotSpread = 0.1f;
    w.useRecoilIncrease = true;
  });
  gun->bulletsJustFired = 6;
  gun->starExpand = 10.0f;
  gun->SprayDirection();
  // The HUD shows the second sizing, which the decayed share makes.
  EXPECT_NEAR(Star(), 10.0f + 20.0f * std::pow(3.0f, 0.6f) + 20.0f, 1e-4f);
  // Each ray adds 5 to the share that decays, here taking it from 10 to 15.
  EXPECT_FLOAT_EQ(gun->starExpand, 15.0f);

  // Faster than the 50 per second decay can take back.
  gun->starExpand = 0.0f;
  gun->fireRate = 0.04f;
  gun->InitializeWeapon();
  Press(true);
  float largest = 0.0f;
  for (int i = 0; i < 120; ++i) {
    Step();
    largest = std::max(largest, gun->starExpand);
  }
  Press(false);
  EXPECT_GT(largest, 30.0f);
  EXPECT_LT(largest, 45.0f);
  // The share stayed under 45, so a second of decay at 50 per second is enough to use it up.
  StepSeconds(1.0f);
  EXPECT_LE(gun->starExpand, 0.0f);
}

TEST_F(WeaponSpread, RollKickRangesByAim) {
  MakeGun();
  for (bool zoomed : {false, true}) {
    player->zoomed = zoomed;
    // The size of the roll lies between low and twice low, and aiming doubles both ends: 5.625 to
    // 11.25 from the hip, 11.25 to 22.5 aimed.
    const float low = zoomed ? 11.25f : 5.625f;
    int left = 0;
    for (int i = 0; i < 200; ++i) {
      gun->WeaponKick();
      EXPECT_GE(std::abs(gun->randZkick), low - 1e-4f);
      EXPECT_LE(std::abs(gun->randZkick), 2.0f * low + 1e-4f);
      left += gun->randZkick < 0.0f ? 1 : 0;
    }
    // The sign should be an even toss, about 100 of 200; the wide margin keeps unlucky draws from
    // failing the test.
    EXPECT_GT(left, 60);
    EXPECT_LT(left, 140);
  }
}

// The same random draws for each climb, so the ratios are exact.
float ClimbOf(WeaponBehavior& gun, SmoothMouseLook& look, bool increase, int firedBefore) {
  engine::Random::InitState(7);
  // Starts from zero so that the value returned is the climb of this one kick and not a running
  // sum.
  look.recoilX = look.recoilY = 0.0f;
  gun.useRecoilIncrease = increase;
  gun.bulletsJustFired = firedBefore;
  gun.WeaponKick();
  return look.recoilY;
}

TEST_F(WeaponSpread, ViewClimbGrowsOnlyWithRecoilIncrease) {
  MakeGun([](WeaponBehavior& w) { w.useViewClimb = true; });
  const float plain = ClimbOf(*gun, *look, false, 0);
  // Not aimed: u is 1.5 to 2 times 1.75 x kickUp, an eighth of it climbs.
  EXPECT_GE(plain, 1.5f * 1.75f * 7.0f * 0.125f - 1e-4f);
  EXPECT_LE(plain, 2.0f * 1.75f * 7.0f * 0.125f + 1e-4f);
  EXPECT_FLOAT_EQ(ClimbOf(*gun, *look, false, 9), plain);
  // With the increase on, early shots climb only a fifth as much. After 6 shots the share is
  // 3^(1.2/1.75) / 6, about 0.35, so climb builds up during a burst.
  EXPECT_NEAR(ClimbOf(*gun, *look, true, 4), plain * 0.2f, 1e-5f);
  EXPECT_NEAR(ClimbOf(*gun, *look, true, 6), plain * std::pow(3.0f, 1.2f / 1.75f) / 6.0f, 1e-5f);
  EXPECT_GT(look->recoilX, 0.0f);

  look->dzAiming = true;
  EXPECT_FLOAT_EQ(ClimbOf(*gun, *look, false, 0), 0.0f);
  look->dzAiming = false;
  look->thirdPerson = true;
  // In third person the kick must leave the camera's rotation untouched, not just skip the climb.
  const Quaternion before = camera->localRotation();
  EXPECT_FLOAT_EQ(ClimbOf(*gun, *look, false, 0), 0.0f);
  EXPECT_TRUE(camera->localRotation() == before);
}

TEST_F(WeaponSpread, AShotJoltsTheCameraATenthOfTheKick) {
  MakeGun();
  gun->WeaponKick();
  // Angles may come back in the 0 to 360 range, where 2 degrees up reads as 358, so both forms are
  // turned into a positive pitch. The expected 1.8 to 2.45 degrees fit the bounds with some slack.
  const Vector3 e = camera->localEulerAngles();
  // Pitch goes up (negative x), a tenth of a kick of 18 to 24.5 degrees.
  const float pitchUp = e.x > 180.0f ? 360.0f - e.x : -e.x;
  EXPECT_GT(pitchUp, 1.5f);
  EXPECT_LT(pitchUp, 2.6f);
}

}  // namespace
