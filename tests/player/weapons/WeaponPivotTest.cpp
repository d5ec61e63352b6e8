/*
 * Checks how WeaponPivot turns the weapon from look input, walking bob and deadzone modes, and how
 * it passes its state on to the sway, sights, player and mouse look. Each test calls Spawn to get
 * a player with a fresh pivot, writes input or player state, steps frames, then reads the pivot's
 * yaw and the dzAiming flags. Deadzone looking lets the weapon yaw inside a box before the view
 * turns; deadzone zooming switches that looking on and off with the aim.
 */
#include "player/weapons/WeaponPivot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/PlayerFixture.h"
#include "player/body/FPSPlayer.h"
#include "player/camera/Ironsights.h"
#include "player/camera/SmoothMouseLook.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/GunSway.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

using engine::Ref;

namespace {

class WeaponPivotTest : public PlayerFixture {
 protected:
  // The order counts: deadzoneLooking is set before the Step that starts the new pivot, and the
  // current weapon is marked as armed after that Step.
  void Spawn(bool deadzoneLooking) {
    SpawnPlayer();
    sway = weapons().GetComponent<GunSway>();
    Ref<engine::Transform> pivotObj = weapons().transform().Find("WeaponPivot");
    ASSERT_TRUE(sway && pivotObj);
    // A fresh pivot, so that the template switch is set before it starts.
    engine::DestroyImmediate(pivotObj->GetComponent<WeaponPivot>());
    pivot = pivotObj->gameObject().AddComponent<WeaponPivot>();
    pivot->deadzoneLooking = deadzoneLooking;
    Step();
    auto weapon = weapons().CurrentWeaponBehaviorComponent;
    ASSERT_TRUE(weapon);
    weapon->unarmed = false;
  }

  // Gives the yaw as a signed angle around zero, so 350 degrees reads as -10 and a small swing to
  // either side stays small.
  float PivotYaw() const {
    return engine::Mathf::DeltaAngle(0.0f, pivot->transform().localEulerAngles().y);
  }

  Ref<GunSway> sway;
  Ref<WeaponPivot> pivot;
};

TEST_F(WeaponPivotTest, WithTheDefaultsLookInputNeverMovesTheWeapon) {
  Spawn(false);
  const float strength = sway->swayAmount;
  for (int i = 0; i < 20; ++i) {
    // Look input is written again before each frame, as if the player kept turning.
    input().lookX = 6.0f;
    input().lookY = -3.0f;
    Step();
    EXPECT_NEAR(PivotYaw(), 0.0f, 1e-3f) << "frame " << i;
  }
  EXPECT_FALSE(player().raycastCrosshair);
  EXPECT_FLOAT_EQ(sway->swayAmount, strength);
  EXPECT_FALSE(SmoothMouseLook::Instance->dzAiming);
}

TEST_F(WeaponPivotTest, TheWalkingBobYawsTheWeaponExceptWhileAiming) {
  Spawn(false);
  Send(QM05::CmdEnum::PlayerMove, engine::Vector3(0, 1, 0));
  // A bob swings through zero, so a single frame could read almost no yaw; the widest of many
  // frames shows the swing.
  const auto widestYaw = [this](int frames) {
    float widest = 0.0f;
    for (int i = 0; i < frames; ++i) {
      Step();
      widest = std::max(widest, std::abs(PivotYaw()));
    }
    return widest;
  };
  EXPECT_GT(widestYaw(50), 0.3f);
  player().zoomed = true;
  // Lets the bob die down before the aimed swing is measured.
  Step(20);
  EXPECT_LT(widestYaw(50), 0.05f);
}

TEST_F(WeaponPivotTest, DeadzoneLookingYawsTheWeaponUpToTheBoxThenTurnsTheView) {
  Spawn(true);
  ASSERT_TRUE(SmoothMouseLook::Instance->dzAiming);
  const float box = 35.0f;  // the weapon's own box
  weapons().CurrentWeaponBehaviorComponent->horizontalDZ = box;
  auto& look = *SmoothMouseLook::Instance;
  look.SetEnabled(false);  // keeps rotationX as the pivot leaves it
  float lastView = look.rotationX;
  for (int i = 1; i <= 8; ++i) {
    input().lookX = 10.0f;
    Step();
    // At 10 per frame the sum runs 10, 20, 30 and then stops at 35. In the fourth frame 5 are left
    // over, and from there on the view has to turn.
    const float expectedSum = engine::Mathf::Min(10.0f * i, box);
    EXPECT_NEAR(pivot->sumX, expectedSum, 1e-3f) << "frame " << i;
    EXPECT_NEAR(PivotYaw(), expectedSum, 0.05f) << "frame " << i;
    if (10.0f * i > box) {
      EXPECT_GT(look.rotationX, lastView) << "frame " << i << ": past the edge the view turns";
    } else {
      EXPECT_FLOAT_EQ(look.rotationX, lastView) << "frame " << i;
    }
    lastView = look.rotationX;
  }
  EXPECT_TRUE(sway->dzAiming);
}

// Aiming, a sight that is not a block and a wide enough zoomFOV are all required: 30 passes and 15
// does not. The other three rows each break one condition.
TEST_F(WeaponPivotTest, DeadzoneZoomingLooksFreelyOnlyThroughAWideSight) {
  Spawn(false);
  pivot->deadzoneZooming = true;
  Ironsights& sights = *player().GetComponent<Ironsights>();
  WeaponBehavior& weapon = *weapons().CurrentWeaponBehaviorComponent;
  struct Case {
    bool aimed, block;
    float zoomFOV;
    bool looking;
  };
  const Case cases[] = {{true, false, 30.0f, true},
                        {true, false, 15.0f, false},
                        {true, true, 30.0f, false},
                        {false, false, 30.0f, false}};
  for (const Case& c : cases) {
    weapon.zoomIsBlock = c.block;
    weapon.zoomFOV = c.zoomFOV;
    player().zoomed = c.aimed;
    Step(2);
    const auto label = ::testing::Message()
                       << "aimed " << c.aimed << " block " << c.block << " fov " << c.zoomFOV;
    EXPECT_EQ(pivot->deadzoneLooking, c.looking) << label;
    EXPECT_EQ(sights.dzAiming, c.looking) << label;
    EXPECT_EQ(player().dzAiming, c.looking) << label;
    EXPECT_EQ(SmoothMouseLook::Instance->dzAiming, c.looking) << label;
    // Zooming mode itself stays on in the rows where looking is off; the aim suspends looking
    // without leaving the mode.
    EXPECT_TRUE(pivot->wasDeadzoneZooming && pivot->dzZoomState) << label;
  }

  weapon.zoomIsBlock = false;
  weapon.zoomFOV = 30.0f;
  player().zoomed = true;
  Step(2);
  ASSERT_TRUE(sights.dzAiming);
  // Toggled off while the sight is still up, so the flags must be cleared by the toggle and not by
  // lowering the weapon.
  pivot->ToggleDeadzoneZooming();
  Step(2);
  EXPECT_FALSE(pivot->deadzoneZooming);
  EXPECT_FALSE(sights.dzAiming) << "zooming off clears the aiming flags";
  EXPECT_FALSE(player().dzAiming);
}

TEST_F(WeaponPivotTest, TheDeadzonePressSwapsLookingAndZoomingWhenNotAiming) {
  Spawn(false);
  // Turns zooming on first, so that the first press has a mode to replace and the second one to
  // restore.
  pivot->ToggleDeadzoneZooming();
  struct Case {
    bool looking, zooming;
  };
  // Looking replaces zooming; turned off again, it gives zooming back.
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    input().deadzonePress = true;
    Step();
    EXPECT_FALSE(input().deadzonePress) << "the press is taken";
    EXPECT_EQ(pivot->deadzoneLooking, c.looking);
    EXPECT_EQ(pivot->deadzoneZooming, c.zooming);
  }
  player().zoomed = true;
  Step();
  input().deadzonePress = true;
  Step();
  // While aiming, the press is neither consumed nor acted on.
  EXPECT_TRUE(input().deadzonePress) << "not while aiming";
  EXPECT_TRUE(pivot->deadzoneZooming);
}

}  // namespace
