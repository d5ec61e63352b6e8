#include "player/weapons/GunSway.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/PlayerFixture.h"
#include "player/body/FPSPlayer.h"
#include "player/camera/Ironsights.h"
#include "player/camera/SmoothMouseLook.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

using engine::Ref;

namespace {

// The look control is switched off so the test turns the camera rig itself.
class GunSwayTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    SpawnPlayer();
    look = SmoothMouseLook::Instance;
    look->SetEnabled(false);
    look->playerMovedTime = -10.0f;
    sway = weapons().GetComponent<GunSway>();
    sights = player().GetComponent<Ironsights>();
    ASSERT_TRUE(sway && sights);
    Step();
  }

  // Turns the rig's yaw at degreesPerSecond for a number of frames.
  void Turn(float degreesPerSecond, int frames) { Rotate({0.0f, degreesPerSecond, 0.0f}, frames); }

  void Rotate(engine::Vector3 degreesPerSecond, int frames) {
    for (int i = 0; i < frames; ++i) {
      const engine::Vector3 angles = look->transform().localEulerAngles();
      look->transform().SetLocalEulerAngles(angles + degreesPerSecond * engine::Time::deltaTime());
      Step();
    }
  }

  Ref<SmoothMouseLook> look;
  Ref<GunSway> sway;
  Ref<Ironsights> sights;
};

TEST_F(GunSwayTest, TurningLagsTheWeaponByTheTurnRateUpToTheLimit) {
  struct Case {
    bool aimed;
    float rate, side, limit;
  };
  // Not aimed: 0.00015 per degree per second, limit 0.035; aimed: half strength, 0.0125.
  const Case cases[] = {{false, 100.0f, -0.015f, 0.035f},
                        {false, -100.0f, 0.015f, 0.035f},
                        {false, 400.0f, -0.035f, 0.035f},
                        {true, 100.0f, -0.005f, 0.0125f},
                        {true, 400.0f, -0.0125f, 0.0125f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "aimed " << c.aimed << " rate " << c.rate);
    player().zoomed = c.aimed;
    Turn(c.rate, 5);
    EXPECT_NEAR(sights->side, c.side, 1e-4f);
    EXPECT_FLOAT_EQ(sway->swingAmt, c.limit);
    EXPECT_FLOAT_EQ(sway->swayVal, c.aimed ? 0.5f : 1.0f);
    Turn(0.0f, 3);
    EXPECT_NEAR(sights->side, 0.0f, 1e-4f) << "the lag goes once the turn stops";
  }
  EXPECT_NEAR(sway->transform().eulerAngles().y, look->transform().eulerAngles().y, 1e-3f)
      << "the root faces where the rig looks";
}

TEST_F(GunSwayTest, OffsetsHoldForAFifthOfASecondAfterAViewSwitch) {
  Turn(100.0f, 3);
  const float before = sights->side;
  ASSERT_NEAR(before, -0.015f, 1e-4f);
  look->playerMovedTime = engine::Time::time();
  Turn(0.0f, 9);  // 0.18 s
  EXPECT_FLOAT_EQ(sights->side, before);
  Turn(0.0f, 3);
  EXPECT_NEAR(sights->side, 0.0f, 1e-4f);
}

TEST_F(GunSwayTest, RollKickTiltsOnlyWhileShooting) {
  auto weapon = weapons().CurrentWeaponBehaviorComponent;
  ASSERT_TRUE(weapon);
  for (int i = 0; i < 30; ++i) {
    weapon->randZkick = 4.0f;
    weapon->shooting = true;
    weapon->shootStartTime = engine::Time::time();
    Step();
  }
  EXPECT_NEAR(sway->zDamp, 4.0f, 0.05f);
  EXPECT_NEAR(sway->transform().localEulerAngles().z, 4.0f, 0.05f);
  Turn(0.0f, 5);  // 0.1 s after the last shot the weapon still counts as shooting
  EXPECT_NEAR(sway->zDamp, 4.0f, 0.05f);
  Turn(0.0f, 30);
  EXPECT_NEAR(sway->zDamp, 0.0f, 0.05f);
}

TEST_F(GunSwayTest, TheLagMovesTheWeaponModel) {
  struct Case {
    const char* what;
    engine::Vector3 rate, shift;
  };
  // A quick turn to the right moves the weapon left by the 0.035 limit; pitching down at 60
  // degrees per second raises it by 0.00015 x 60.
  const Case cases[] = {{"yaw", {0.0f, 400.0f, 0.0f}, {-0.035f, 0.0f, 0.0f}},
                        {"pitch", {60.0f, 0.0f, 0.0f}, {0.0f, 0.009f, 0.0f}}};
  Step(60);  // past the level start, when the sights begin placing the weapon
  auto weapon = weapons().CurrentWeaponBehaviorComponent;
  ASSERT_TRUE(weapon);
  for (const Case& c : cases) {
    Turn(0.0f, 40);
    const engine::Vector3 still = weapon->transform().localPosition();
    Rotate(c.rate, 40);
    const engine::Vector3 moved = weapon->transform().localPosition() - still;
    EXPECT_NEAR(moved.x, c.shift.x, 0.003f) << c.what;
    EXPECT_NEAR(moved.y, c.shift.y, 0.003f) << c.what;
    Rotate(-c.rate, 40);
  }
}

}  // namespace
