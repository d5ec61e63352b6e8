#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/PlayerFixture.h"
#include "player/body/FPSPlayer.h"
#include "player/camera/CameraControl.h"
#include "player/camera/Ironsights.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "player/weapons/WeaponEffects.h"

using engine::Ref;

namespace {

class PlayerRigTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    SpawnPlayer();
  }
  Ref<engine::SceneObject> PlayerObject() {
    return Ref<engine::SceneObject>(player().gameObject());
  }
};

// The shots look for the effects on the weapon rack's object, the NPC bullets and blasts
// search the scene: both must reach the one copy in the rig.
TEST_F(PlayerRigTest, TheWeaponEffectsSitOnTheRackWithTheirOwnParts) {
  Ref<WeaponEffects> effects = weapons().GetComponent<WeaponEffects>();
  ASSERT_TRUE(effects);
  EXPECT_EQ(engine::FindObjectsOfType<WeaponEffects>().size(), 1u);
  EXPECT_EQ(engine::FindObjectOfType<WeaponEffects>(true), effects);
  for (const Ref<engine::SceneObject>& part :
       {effects->explosion, effects->dirtImpact, effects->fleshImpact, effects->stoneImpact}) {
    ASSERT_TRUE(part);
    EXPECT_EQ(part->transform().parent(), Ref<engine::Transform>(weapons().transform()));
  }
  EXPECT_TRUE(effects->playerTracerParticles);
  EXPECT_TRUE(effects->npcTracerParticles);
}

TEST_F(PlayerRigTest, TheCameraControlFindsThePlayerSightsAndRack) {
  Ref<CameraControl> control = engine::Camera::main()->GetComponent<CameraControl>();
  ASSERT_TRUE(control);
  EXPECT_EQ(control->playerObj, PlayerObject());
  EXPECT_EQ(control->FPSPlayerComponent, FPSPlayer::Instance);
  EXPECT_EQ(control->weaponObj, Ref<engine::SceneObject>(weapons().gameObject()));
  ASSERT_TRUE(control->IronsightsComponent);
  EXPECT_EQ(control->IronsightsComponent, player().GetComponent<Ironsights>());
  EXPECT_TRUE(control->MouseLookComponent);
}

TEST_F(PlayerRigTest, TheSightsRunOnThePlayerObject) {
  Ref<Ironsights> sights = player().GetComponent<Ironsights>();
  ASSERT_TRUE(sights);
  EXPECT_EQ(player().GetComponents<Ironsights>().size(), 1u);
  EXPECT_EQ(sights->FPSPlayerComponent, FPSPlayer::Instance);
  EXPECT_EQ(sights->PlayerWeaponsComponent, player().PlayerWeaponsComponent);
  EXPECT_FLOAT_EQ(sights->defaultFov, 75.0f);
}

// The scene's ground collider is looked up by name at start and hidden until a landing; the
// player's own bullet hit box must never be taken for it.
TEST_F(PlayerRigTest, TheBulletHitBoxStaysOnWithoutAGroundCollider) {
  Ref<engine::Transform> hitBox = player().transform().Find("BulletHitBox");
  ASSERT_TRUE(hitBox);
  EXPECT_TRUE(hitBox->gameObject().activeInHierarchy());
  EXPECT_FALSE(player().GroundCollider);
}

// A spawn point turns the whole player: the weapon must still hang in front of the camera.
TEST_F(PlayerRigTest, TheWeaponStaysInFrontOfTheCameraOfATurnedPlayer) {
  player().transform().SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
  Step(60);
  const engine::Transform& camera = engine::Camera::main()->transform();
  const engine::Vector3 gun = camera.InverseTransformPoint(
      weapons().CurrentWeaponBehaviorComponent->transform().position());
  EXPECT_GT(gun.z, 0.2f);
  EXPECT_LT(std::abs(gun.x), 0.4f);
  EXPECT_GT(engine::Vector3::Dot(weapons().transform().forward(), camera.forward()), 0.99f);
}

}  // namespace
