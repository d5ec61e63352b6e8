/*
 * Checks how the gun's model and its weapon light are posed and switched. MakeModelGun hangs a
 * model under the rig's gun and either attaches the muzzle to it or takes the muzzle away. The
 * pose tests set the inputs of the roll, let the smoothing settle and read the model's transform.
 * The light tests place a lamp under the camera or a second light in the gun's point field, then
 * compare their state with the gun's.
 */
#include <gtest/gtest.h>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/WeaponRig.h"
#include "player/body/FPSPlayer.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/camera/Ironsights.h"
#include "player/camera/SmoothMouseLook.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/WeaponBehavior.h"

namespace {

using engine::Mathf;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

// Gives a signed angle around zero, so a roll of -0.6 degrees reads as -0.6 and not as 359.4.
float Roll(const Transform& t) { return Mathf::DeltaAngle(0.0f, t.localEulerAngles().z); }

// The rig's gun with a model that carries the muzzle, and idle sights whose lag the test sets.
class WeaponBehaviorPose : public WeaponRig {
 protected:
  void SetUp() override {
    WeaponRig::SetUp();
    // Keeps the test's model: outside the single-player modes a gun swaps its arm for the side's.
    SetMode(GameMode::PVE);
    sights = player->gameObject().AddComponent<Ironsights>();
    // Disabled sights do not recompute side, so the lag keeps the value a test writes.
    sights->SetEnabled(false);
  }

  Ref<WeaponBehavior> MakeModelGun(bool withMuzzle,
                                   const std::function<void(WeaponBehavior&)>& configure = {}) {
    return MakeGun([&](WeaponBehavior& w) {
      Ref<SceneObject> model = SceneObject::Create("Arm01");
      model->transform().SetParent(Ref<Transform>(w.transform()), false);
      model->transform().SetLocalPosition({0.1f, -0.1f, 0.2f});
      w.weaponMesh = model;
      // As a child of the model the muzzle moves with it, which the test of the turning point
      // needs. Otherwise the reference is cleared and the roll has no pivot.
      if (withMuzzle)
        w.muzzleFlash->SetParent(Ref<Transform>(model->transform()), true);
      else
        w.muzzleFlash = {};
      if (configure) configure(w);
    });
  }

  Transform& Model() { return gun->weaponMesh->transform(); }

  Ref<Ironsights> sights;
};

// The first three fields and canBackstab are the inputs; roll is the angle in degrees at which the
// model must settle.
struct RollCase {
  float side;
  float inputX;
  bool blocking;
  float roll;
  bool canBackstab = false;
};

class ModelRoll : public WeaponBehaviorPose, public ::testing::WithParamInterface<RollCase> {};

TEST_P(ModelRoll, TheModelRollsWithTheLagTheStrafeABlockAndAStabFromBehind) {
  const RollCase c = GetParam();
  MakeModelGun(true, [&](WeaponBehavior& w) {
    w.zoomIsBlock = c.blocking;
    w.backstabRoll = 20.0f;
  });
  player->canBackstab = c.canBackstab;
  sights->side = c.side;
  walker->inputX = c.inputX;
  // Zooming counts as a block here because zoomIsBlock is set to the same value.
  player->zoomed = c.blocking;
  // The roll is approached over time, so the test waits until it has settled before reading it.
  StepSeconds(1.5f);
  EXPECT_NEAR(Roll(Model()), c.roll, 0.02f);
}

// The lag adds 30 degrees per unit of side and a full strafe adds half a degree against its
// direction: side 0.01 with inputX -1 gives 0.3 + 0.5 = 0.8. A block gives 30, but a possible
// backstab takes precedence with its own 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModelRoll,
    ::testing::Values(RollCase{0.0f, 0.0f, false, 0.0f}, RollCase{0.01f, 0.0f, false, 0.3f},
                      RollCase{-0.02f, 0.0f, false, -0.6f}, RollCase{0.0f, 1.0f, false, -0.5f},
                      RollCase{0.01f, -1.0f, false, 0.8f}, RollCase{0.0f, 0.0f, true, 30.0f},
                      RollCase{0.0f, 0.0f, false, 20.0f, true},
                      RollCase{0.0f, 0.0f, true, 20.0f, true}));

TEST_F(WeaponBehaviorPose, TheRollTurnsAboutTheMuzzle) {
  MakeModelGun(true);
  const Vector3 muzzle = gun->muzzleFlash->position();
  sights->side = 0.035f;
  StepSeconds(0.5f);
  // 0.035 x 30 = 1.05 degrees. This must hold first, since a muzzle that stays put proves nothing
  // about a model that has not turned.
  ASSERT_NEAR(Roll(Model()), 1.05f, 0.02f);
  // Compares world positions: a roll about the model's own origin would carry the muzzle along.
  EXPECT_NEAR(Vector3::Distance(gun->muzzleFlash->position(), muzzle), 0.0f, 1e-4f);
}

TEST_F(WeaponBehaviorPose, WithoutMuzzleOrShotOriginTheModelKeepsItsRoll) {
  MakeModelGun(false);
  sights->side = 0.035f;
  StepSeconds(0.5f);
  EXPECT_NEAR(Roll(Model()), 0.0f, 1e-4f);
  // The angle is still worked out; it is just not applied to the model without a point to turn
  // about.
  EXPECT_NEAR(gun->rollRot, 1.05f, 1e-4f);
}

TEST_F(WeaponBehaviorPose, AimingBringsTheModelBackToItsStartingPlace) {
  MakeModelGun(true);
  const Vector3 start = gun->weaponMeshInitalPos;
  // Moves the model away from its start, so that a return can be told from never having moved.
  Model().SetLocalPosition(start + Vector3{0.0f, 0.0f, -0.01f});
  StepSeconds(0.5f);
  EXPECT_NEAR(Model().localPosition().z, start.z - 0.01f, 1e-4f) << "not while at the hip";
  player->zoomed = true;
  StepSeconds(0.5f);
  EXPECT_NEAR(Vector3::Distance(Model().localPosition(), start), 0.0f, 1e-4f);
}

class WeaponLight : public WeaponBehaviorPose, public ::testing::WithParamInterface<bool> {};

TEST_P(WeaponLight, TheSpotStandsAtTheCameraFacingLikeItsBase) {
  const bool flip = GetParam();
  Ref<SceneObject> lamp = SceneObject::Create("WeaponLight");
  lamp->transform().SetParent(camera, false);
  lamp->AddComponent<engine::Light>();
  Ref<SceneObject> base = SceneObject::Create("LightBase");
  // Both a pitch and a yaw, so a flip about the wrong axis would give another direction.
  base->transform().SetRotation(engine::Quaternion::Euler(10.0f, 30.0f, 0.0f));
  MakeModelGun(true, [&](WeaponBehavior& w) {
    w.useLight = true;
    w.flipLightFacing = flip;
    w.lightBaseObj = Ref<Transform>(base->transform());
  });
  look->transform().SetLocalPosition({0.0f, 1.2f, 0.3f});
  Step();
  ASSERT_TRUE(gun->spot);
  EXPECT_NEAR(Vector3::Distance(lamp->transform().position(), camera->position()), 0.0f, 1e-4f);
  // A flipped light looks the other way around the vertical axis.
  const Vector3 e = base->transform().forward();
  const Vector3 expected = flip ? Vector3{-e.x, e.y, -e.z} : e;
  // Both are unit vectors, so a dot product of 1 means they point the same way.
  EXPECT_NEAR(Vector3::Dot(lamp->transform().forward(), expected), 1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Facing, WeaponLight, ::testing::Bool());

TEST_F(WeaponBehaviorPose, AFlashlightPressSwitchesTheWholeLightOnce) {
  Ref<SceneObject> lamp = SceneObject::Create("WeaponLight");
  lamp->transform().SetParent(camera, false);
  Ref<engine::Light> spot = lamp->AddComponent<engine::Light>();
  Ref<engine::Light> glow = SceneObject::Create("Glow")->AddComponent<engine::Light>();
  MakeModelGun(true, [&](WeaponBehavior& w) {
    w.useLight = true;
    w.point = glow;
  });
  // Puts the gun in a known state, so the first press must turn the light on.
  gun->SwitchLight(false);
  input->flashlightPress = true;
  Step();
  // The gun clears the press once it has acted on it. If the flag stayed up, the light would
  // toggle again on the next frame.
  EXPECT_FALSE(input->flashlightPress);
  EXPECT_TRUE(gun->lightOn);
  EXPECT_TRUE(spot->enabled());
  EXPECT_TRUE(glow->enabled());
  Step(3);
  EXPECT_TRUE(gun->lightOn) << "one press, one switch";
  input->flashlightPress = true;
  Step();
  EXPECT_FALSE(gun->lightOn);
  EXPECT_FALSE(spot->enabled());
  EXPECT_FALSE(glow->enabled());
}

TEST_F(WeaponBehaviorPose, DrawingAWeaponPutsItsLightInItsOwnState) {
  Ref<engine::Light> glow = SceneObject::Create("Glow")->AddComponent<engine::Light>();
  MakeModelGun(true, [&](WeaponBehavior& w) {
    w.useLight = true;
    w.point = glow;
  });
  for (const bool on : {true, false}) {
    gun->lightOn = on;
    // Starts the lamp in the opposite state, so a match afterwards can only come from
    // InitializeWeapon.
    glow->SetEnabled(!on);
    gun->InitializeWeapon();
    EXPECT_EQ(glow->enabled(), on);
  }
}

}  // namespace
