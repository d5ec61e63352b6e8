/*
 * Aims the player's sniper rifle and checks what the sights do with it: the field of view, the
 * weapon's position, look sensitivity, sight sounds and walking bob. SetUp spawns the player,
 * waits out the level start and switches to the rifle, so the tests begin with it drawn and at the
 * hip. A test then toggles player().zoomed, steps and reads the result. Zooming the view and
 * showing the sight are separate: the view can narrow while the sight is held back. The
 * level-start test uses its own fixture, because this SetUp would step past what it watches.
 */
#include "player/camera/Ironsights.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "player/PlayerFixture.h"
#include "player/body/FPSPlayer.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/camera/CameraControl.h"
#include "player/camera/SmoothMouseLook.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

using engine::Ref;
using engine::Vector3;

namespace {

class IronsightsTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    SpawnPlayer();
    sights = player().GetComponent<Ironsights>();
    Step(150);                             // past the level start and the first weapon's draw
    Send(QM05::CmdEnum::SwitchWeapon, 1);  // the sniper rifle
    Step(90);
    sniper = weapons().CurrentWeaponBehaviorComponent;
    ASSERT_TRUE(sniper);
    // A known interval between shots; the bolt-action test relies on it for the time at which the
    // sight returns.
    sniper->fireRate = 1.5f;
  }

  float Fov() { return engine::Camera::main()->fieldOfView; }
  // Where the sights put the weapon's object under the pivot.
  Vector3 WeaponPos() { return sniper->transform().localPosition(); }
  // The sideways offset at the hip belongs to the sights, the other two to the weapon; the aimed
  // position comes wholly from the weapon.
  Vector3 HipPos() {
    return {sights->horizontalGunOffset, sniper->unzoomYPosition, sniper->unzoomZPosition};
  }
  Vector3 AimedPos() {
    return {sniper->zoomXPosition, sniper->zoomYPosition, sniper->zoomZPosition};
  }

  // Steps until the sight shows, at most the given seconds; returns the seconds it took.
  float SecondsUntilSight(bool shown, float most) {
    const float start = engine::Time::time();
    // At 60 steps a second, a limit of 2 s gives 121 steps. If the sight never changes, the result
    // is about the limit and the caller's comparison fails.
    for (int i = 0; i < static_cast<int>(most * 60.0f) + 1; ++i) {
      // Tested before stepping, so a sight already in the wanted state returns 0.
      if (player().IsShowSight() == shown) break;
      Step();
    }
    return engine::Time::time() - start;
  }

 public:
  // Public because the cases below reach these through an IronsightsTest reference, which a
  // derived test class may not do with protected members.
  Ref<Ironsights> sights;
  Ref<WeaponBehavior> sniper;
};

TEST_F(IronsightsTest, AimingSmoothsTheViewTowardTheAimedFieldOfView) {
  ASSERT_NEAR(Fov(), 75.0f, 0.5f);
  player().zoomed = true;
  std::vector<float> seen;
  for (int i = 0; i < 30; ++i) {
    Step();
    seen.push_back(Fov());
  }
  EXPECT_TRUE(player().IsShowSight());
  // The view may only narrow from frame to frame, without overshooting and swinging back.
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i], seen[i - 1]);
  EXPECT_GT(seen[1], 31.0f) << "smoothed, not set at once";
  EXPECT_NEAR(seen.back(), Ironsights::CameraFov, 0.5f);

  // The aimed field of view is a static value that is read during the aim, so a change takes
  // effect without aiming again.
  Ironsights::CameraFov = 5.0f;  // the mountain-snipe slider
  Step(30);
  EXPECT_NEAR(Fov(), 5.0f, 0.5f);

  player().zoomed = false;
  Step(60);
  EXPECT_FALSE(player().IsShowSight());
  EXPECT_NEAR(Fov(), 75.0f, 0.5f);
}

TEST_F(IronsightsTest, InThirdPersonTheWeaponsOwnAimedFieldOfViewApplies) {
  CameraControl& camera = *engine::Camera::main()->GetComponent<CameraControl>();
  struct Case {
    bool thirdPerson;
    float tpZoomFOV, aimedFov;
  };
  // The weapon's own value wins only in third person and only when it is not zero; the other two
  // cases fall back to the common one.
  for (const Case c : {Case{true, 50.0f, 50.0f}, Case{true, 0.0f, Ironsights::CameraFov},
                       Case{false, 50.0f, Ironsights::CameraFov}}) {
    sniper->tpZoomFOV = c.tpZoomFOV;
    if (camera.thirdPersonActive != c.thirdPerson) {
      camera.SwitchTps();
      // Changing the view takes several steps, so each case waits for it, up to four seconds,
      // before aiming.
      for (int i = 0; i < 240 && camera.thirdPersonActive != c.thirdPerson; ++i) Step();
    }
    ASSERT_EQ(camera.thirdPersonActive, c.thirdPerson);
    player().zoomed = true;
    Step(60);
    EXPECT_TRUE(player().IsShowSight());
    EXPECT_NEAR(Fov(), c.aimedFov, 0.5f)
        << "third person " << c.thirdPerson << " weapon's " << c.tpZoomFOV;
    player().zoomed = false;
    Step(60);
  }
}

TEST_F(IronsightsTest, AimedSensitivityComesFromTheWeapon) {
  SmoothMouseLook& look = *SmoothMouseLook::Instance;
  player().zoomed = true;
  Step(2);
  // With a factor of 1 the aimed and the normal sensitivity would be equal and the checks below
  // would prove nothing.
  ASSERT_NE(sniper->zoomSensitivity, 1.0f);
  EXPECT_FLOAT_EQ(look.sensitivityAmt, look.sensitivity * sniper->zoomSensitivity);
  EXPECT_TRUE(walker().zoomSpeed);
  player().zoomed = false;
  Step(2);
  EXPECT_FLOAT_EQ(look.sensitivityAmt, look.sensitivity);
  EXPECT_FALSE(walker().zoomSpeed);

  sniper->zoomIsBlock = true;
  player().zoomed = true;
  Step(2);
  EXPECT_FLOAT_EQ(look.sensitivityAmt, look.sensitivity) << "a block keeps the look's speed";
}

TEST_F(IronsightsTest, ABoltActionSightDropsAfterEachShotAndReturnsBeforeTheNext) {
  player().zoomed = true;
  Step(2);
  ASSERT_TRUE(player().IsShowSight());
  const float shot = engine::Time::time();
  // Writing the shot's start time stands in for firing, so no cartridge or recoil takes part in
  // the timing.
  sniper->shootStartTime = shot;
  EXPECT_NEAR(SecondsUntilSight(false, 2.0f), 0.5f, 0.05f) << "held back, then dropped";
  SecondsUntilSight(true, 2.0f);
  // Counted from the shot, not from the drop: the sight is back a tenth of a second before the 1.5
  // s fire rate set in SetUp allows the next one.
  EXPECT_NEAR(engine::Time::time() - shot, 1.4f, 0.05f);
}

TEST_F(IronsightsTest, NoSightWithoutTheConditions) {
  struct Case {
    const char* what;
    std::function<void(IronsightsTest&)> arrange;
  };
  // Times set five seconds ahead outlast the two seconds that each case is watched, so the
  // condition cannot lapse midway.
  const std::vector<Case> cases = {
      {"one hit point", [](IronsightsTest& t) { t.player().SetHitPoints(1.0f); }},
      {"reloading", [](IronsightsTest& t) { t.sights->reloading = true; }},
      {"last cartridge",
       [](IronsightsTest& t) { t.sniper->reloadLastStartTime = engine::Time::time() + 5.0f; }},
      {"drawing", [](IronsightsTest& t) { t.weapons().switchTime = engine::Time::time() + 5.0f; }}};
  for (const Case& c : cases) {
    c.arrange(*this);
    player().zoomed = true;
    // The checks fall at 0.25, 1 and 2 s after aiming: first the view narrows without a sight,
    // later it has widened again although zoomed was never cleared.
    Step(15);
    EXPECT_FALSE(player().IsShowSight()) << c.what;
    EXPECT_LT(Fov(), 60.0f) << c.what << ": the view zooms while the sight is held back";
    Step(45);
    EXPECT_FALSE(player().IsShowSight()) << c.what;
    Step(60);
    EXPECT_GT(Fov(), 70.0f) << c.what << ": after 0.5 s the aimed view is left";
    player().zoomed = false;
    // The same player serves the next case, so each condition is undone, with times well in the
    // past, and the view gets a second to settle.
    sights->reloading = false;
    player().SetHitPoints(400.0f);
    sniper->reloadLastStartTime = -16.0f;
    weapons().switchTime = -10.0f;
    Step(60);
  }
}

TEST_F(IronsightsTest, SightSoundsAlternateUpAndDown) {
  // The clips are silent stand-alone samples whose names identify them in the list of played
  // sounds.
  sights->sightsUpSnd = std::make_shared<engine::AudioClip>("Up", 1, 8000, std::vector<short>(80));
  sights->sightsDownSnd =
      std::make_shared<engine::AudioClip>("Down", 1, 8000, std::vector<short>(80));
  // Drops what was played during SetUp, such as sounds of the weapon switch, before counting.
  audio->ClearPlays();
  for (int i = 0; i < 2; ++i) {
    player().zoomed = true;
    Step(10);
    player().zoomed = false;
    Step(10);
  }
  std::vector<std::string> sight;
  // Other sounds may play in between, so just these two names are kept, in order.
  for (const std::string& name : Played())
    if (name == "Up" || name == "Down") sight.push_back(name);
  EXPECT_EQ(sight, (std::vector<std::string>{"Up", "Down", "Up", "Down"}));
}

class IronsightsLevelStart : public PlayerFixture {};

TEST_F(IronsightsLevelStart, TheWeaponIsLeftAloneWhileTheLevelFadesIn) {
  SpawnPlayer();
  Ref<WeaponBehavior> weapon = weapons().CurrentWeaponBehaviorComponent;
  ASSERT_TRUE(weapon);
  const Vector3 start = weapon->transform().localPosition();
  // The position must match exactly, not nearly, while the level fades in. The last check may fall
  // one step after 0.28 s.
  while (engine::Time::timeSinceLevelLoad() < 0.28f) {
    Step();
    EXPECT_EQ(weapon->transform().localPosition(), start) << engine::Time::timeSinceLevelLoad();
  }
  Step(10);
  EXPECT_GT(Vector3::Distance(weapon->transform().localPosition(), start), 0.1f);
}

TEST_F(IronsightsTest, TheWeaponMovesToItsAimedPositionAndBack) {
  // Only the idle sway (about a millimetre) keeps it off the exact spot.
  EXPECT_LT(Vector3::Distance(WeaponPos(), HipPos()), 0.004f);
  for (const bool aimed : {true, false}) {
    player().zoomed = aimed;
    const Vector3 goal = aimed ? AimedPos() : HipPos();
    float last = Vector3::Distance(WeaponPos(), goal);
    Step();
    // One step after the change the weapon must still be clearly short of its goal.
    EXPECT_GT(Vector3::Distance(WeaponPos(), goal), 0.05f) << "smoothed, not placed at once";
    for (int i = 0; i < 45; ++i) {
      Step();
      const float now = Vector3::Distance(WeaponPos(), goal);
      // The distance may not grow, apart from a millimetre of slack for the idle sway.
      EXPECT_LE(now, last + 1e-3f) << "aimed " << aimed << " frame " << i;
      last = now;
    }
    EXPECT_LT(last, 0.004f) << "aimed " << aimed;
  }
}

TEST_F(IronsightsTest, BobFollowsWalking) {
  ASSERT_TRUE(sights->CamAndWeapAnimsComponent && sights->CamAndWeapAnimator);
  const engine::Animator& animator = *sights->CamAndWeapAnimator;
  // How far the weapon's height swings over one second.
  const auto heightSwing = [this] {
    // Both limits start at the current height, so a motionless weapon gives 0. Each call steps the
    // game on.
    float low = WeaponPos().y, high = low;
    for (int i = 0; i < 50; ++i) {
      Step();
      low = std::min(low, WeaponPos().y);
      high = std::max(high, WeaponPos().y);
    }
    return high - low;
  };
  Step(60);
  // Standing still counts as input at the dead zone's level, so the animation slows down but does
  // not stop.
  EXPECT_NEAR(animator.speed, sights->walkBobSpeed * input().deadzone, 0.01f)
      << "standing, the bob plays slowly";
  EXPECT_EQ(sights->camPositionBobAmt, sights->walkCamPositionBob);
  const float standing = heightSwing();

  Send(QM05::CmdEnum::PlayerMove, Vector3(0, 1, 0));
  Step(30);
  EXPECT_NEAR(animator.speed, sights->walkBobSpeed, 0.01f);
  const float walking = heightSwing();
  EXPECT_GT(walking, 0.006f);
  // The standing swing is the yardstick, so idle sway alone cannot pass for a walking bob.
  EXPECT_GT(walking, 2.0f * standing);

  // The player is still moving here, so the slowdown comes from the water and not from stopping.
  walker().swimming = true;
  Step(30);
  EXPECT_NEAR(animator.speed, sights->walkBobSpeed * sights->swimBobSpeed, 0.01f)
      << "under water the bob slows";
  walker().swimming = false;

  player().zoomed = true;
  Step(60);
  // Movement is still on, yet aiming replaces the walking speed and both bob amounts; the weapon's
  // amount comes from the rifle itself.
  EXPECT_NEAR(animator.speed, sights->zoomBobSpeed, 0.01f);
  EXPECT_EQ(sights->camPositionBobAmt, sights->zoomCamPositionBob);
  EXPECT_EQ(sights->weapPositionBobAmt, sniper->zoomPositionBob);
  EXPECT_LT(heightSwing(), 0.5f * walking) << "aimed, the bob is small";

  Send(QM05::CmdEnum::PlayerMove, Vector3(0, 0, 0));
  player().zoomed = false;
  Step(60);
  EXPECT_NEAR(animator.speed, sights->walkBobSpeed * input().deadzone, 0.01f);
}

}  // namespace
