/*
 * Runs the look control frame by frame on a weapon rig and checks how it turns the view, adds
 * recoil, locks onto NPCs and fires the gun. LookControl puts a gun in hand and reads the pitch
 * back. AimAssist adds enemies and cover with automatic locking on, while AutoFire turns locking
 * off and counts rounds. The tests write input or recoil, step time and then read angles, the lock
 * target or the bullets left. Searches and probes run at intervals, so the stepped times are part
 * of each check.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/WeaponRig.h"
#include "player/body/FPSPlayer.h"
#include "player/camera/SmoothMouseLook.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/WeaponBehavior.h"
#include "profile/GameInfoProxy.h"
#include "profile/SettingProxy.h"

namespace {

using engine::Ref;
using engine::Transform;
using engine::Vector3;

// Layers 13 and 31 as one bit mask, handed to SetNpcList next to the list of candidates. A Police
// body has to lie outside it, or auto-fire would shoot at the player's own side.
constexpr int kTerroristEnemies = (1 << 13) | (1 << 31);

TEST(SmoothMouseLookClamp, WrapsByThreeSixtyKeepingTheSignThenLimits) {
  // Whole turns come off before the limits apply. 725 loses two turns and gives 5, while 445
  // becomes 85 and just fits. The sign survives, so -370 gives -10 and not 350. 100 is less than a
  // turn and is cut to 85.
  const struct {
    float angle, min, max, result;
  } cases[] = {{370, -360, 360, 10},     {-370, -360, 360, -10}, {725, -360, 360, 5},
               {100, -85, 85, 85},       {-100, -85, 85, -85},   {445, -85, 85, 85},
               {-720.5f, -85, 85, -0.5f}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(SmoothMouseLook::ClampAngle(c.angle, c.min, c.max), c.result) << c.angle;
}

class LookControl : public WeaponRig {
 protected:
  void SetUp() override {
    WeaponRig::SetUp();
    MakeGun();
  }
  // Euler angles run from 0 to 360 and grow as the view tips down. The result is signed and grows
  // upwards: looking up by 4 degrees reads as x = 356, becomes -4 and is returned as 4.
  float Pitch() const {
    const float x = look->transform().eulerAngles().x;
    return -(x > 180.0f ? x - 360.0f : x);
  }
};

TEST_F(LookControl, LookInputTurnsTheViewAndThePitchStaysWithinLimits) {
  QM01::SettingProxy::Instance().ModifyAutomaticLocking(false);
  input->lookX = 2.0f;
  input->lookY = 1.0f;
  Step();
  // One unit of look input is worth 4 degrees here, so 2 gives a yaw of 8 and 1 a pitch of 4. A
  // single frame has to deliver the full turn.
  EXPECT_NEAR(look->rotationX, 8.0f, 1e-4f);
  EXPECT_NEAR(look->rotationY, 4.0f, 1e-4f);
  EXPECT_NEAR(look->transform().eulerAngles().y, 8.0f, 1e-3f);
  EXPECT_NEAR(Pitch(), 4.0f, 1e-3f);
  // 30 units ask for 120 degrees in each frame, so the pitch can read 85 only through the limit.
  input->lookY = 30.0f;
  Step(5);
  EXPECT_NEAR(Pitch(), 85.0f, 1e-3f);
  input->lookX = input->lookY = 0.0f;
  look->dzAiming = true;
  const float yaw = look->rotationX;
  input->lookX = 5.0f;
  Step();
  EXPECT_FLOAT_EQ(look->rotationX, yaw) << "dead-zone aiming ignores the look input";
}

TEST_F(LookControl, ViewClimbRidesOnThePitchAndFoldsInWhenItOverflows) {
  QM01::SettingProxy::Instance().ModifyAutomaticLocking(false);
  look->recoilY = 5.0f;
  look->recoilX = 2.0f;
  Step();
  // The climb is kept apart from the aimed angle: rotationY stays at 0, inputY is the sum of 0 and
  // 5, and recoilX shifts the yaw to 2 in the same way.
  EXPECT_NEAR(look->inputY, look->rotationY + 5.0f, 1e-4f);
  EXPECT_NEAR(Pitch(), 5.0f, 1e-3f);
  EXPECT_NEAR(look->transform().eulerAngles().y, 2.0f, 1e-3f);

  // Recoil from the gun adds up over a burst.
  gun->useViewClimb = true;
  Press(true);
  StepSeconds(0.5f);
  Press(false);
  Step();
  EXPECT_GT(look->recoilY, 5.0f);
  EXPECT_NEAR(Pitch(), look->rotationY + look->recoilY, 1e-2f);

  // A climb of 200 goes far past the limit. rotationY takes the 85 degrees and recoilY drops to 0,
  // so no hidden surplus is left for later input to work off.
  look->recoilY = 200.0f;
  Step();
  EXPECT_FLOAT_EQ(look->recoilY, 0.0f);
  EXPECT_LE(Pitch(), 85.0f + 1e-3f);
  EXPECT_NEAR(look->rotationY, 85.0f, 1e-3f);
}

class AimAssist : public LookControl {
 protected:
  void SetUp() override {
    LookControl::SetUp();
    QM01::SettingProxy::Instance().ModifyAutomaticLocking(true);
    // Seen from the origin along +z, wide is 56 degrees off at 14.4 units, hidden straight ahead
    // at 9, near 23 degrees off at 13 and far 9 degrees off at 20. Picking by distance alone would
    // give hidden, picking by angle alone would not give near.
    wide = Ref<Transform>(SpawnNpc(NpcCamp::Terrorist, {-12.0f, 0.0f, 8.0f})->transform());
    hidden = Ref<Transform>(SpawnNpc(NpcCamp::Terrorist, {0.0f, 0.0f, 9.0f})->transform());
    near = Ref<Transform>(SpawnNpc(NpcCamp::Terrorist, {5.0f, 0.0f, 12.0f})->transform());
    far = Ref<Transform>(SpawnNpc(NpcCamp::Terrorist, {-3.0f, 0.0f, 20.0f})->transform());
    // The wall is 1.5 wide at z 5 and blocks the line to hidden. The line to near passes z 5 at x
    // of about 2.1, clear of the wall's edge at 0.75.
    cover = Cover({0.0f, 1.5f, 5.0f}, {1.5f, 3.0f, 0.4f});
    look->SetNpcList(&enemies, kTerroristEnemies);
  }
  Ref<Transform> wide, hidden, near, far, cover;
};

TEST_F(AimAssist, LocksTheNearestVisibleCandidateWithinThirtyDegrees) {
  // A finger resting on the look area: the search waits 0.4 s after the last movement.
  input->lookX = 0.01f;
  Step();
  input->lookX = 0.0f;
  StepSeconds(0.3f);
  EXPECT_FALSE(look->m_AniTarget) << "the first search waits 0.4 s";
  StepSeconds(0.15f);
  ASSERT_TRUE(look->m_AniTarget);
  EXPECT_TRUE(look->m_AniTarget == near) << "not the one behind cover, nor the one 56 degrees off";
  ASSERT_TRUE(look->m_AniBody);
  EXPECT_EQ(look->m_AniBody->gameObject().name, "Bip001 Neck");
  // The assist aims 0.15 below the neck bone. The angle is worked out anew on each call because
  // the view turns between the two readings.
  const auto aimAngle = [this] {
    const Vector3 aim = look->m_AniBody->position() - Vector3{0.0f, 0.15f, 0.0f};
    return Vector3::Angle(look->transform().forward(), aim - look->transform().position());
  };
  const float before = aimAngle();
  // The turn starts about 23 degrees off. A reading still above 10 shows that the lock does not
  // snap the view round, and gives the later check a real distance to close.
  EXPECT_GT(before, 10.0f);
  StepSeconds(1.0f);
  EXPECT_LT(aimAngle(), 0.5f);
}

TEST_F(AimAssist, AnyLookInputDropsTheLockAndRestartsTheWait) {
  StepSeconds(0.5f);
  ASSERT_TRUE(look->m_AniTarget);
  // 0.01 hardly turns the view, but any input other than zero counts as the player looking. After
  // it 0.3 s is too short for a new lock and 0.5 s is enough.
  input->lookX = 0.01f;
  Step();
  EXPECT_FALSE(look->m_AniTarget);
  input->lookX = 0.0f;
  StepSeconds(0.3f);
  EXPECT_FALSE(look->m_AniTarget);
  StepSeconds(0.2f);
  EXPECT_TRUE(look->m_AniTarget);
}

TEST_F(AimAssist, ATargetBehindCoverIsDroppedAtTheNextCheck) {
  StepSeconds(0.5f);
  ASSERT_TRUE(look->m_AniTarget == near);
  const Vector3 eye = look->transform().position();
  Cover(eye + (near->position() - eye) * 0.5f, {3.0f, 4.0f, 3.0f});
  StepSeconds(0.45f);
  // Another visible enemy may be locked by now, so the check asks only that near is no longer
  // held.
  EXPECT_FALSE(look->m_AniTarget == near);
}

TEST_F(AimAssist, AViewClimbStaysPutWhileTheAssistHasNothingToHold) {
  std::vector<Ref<Transform>> none;
  look->SetNpcList(&none, kTerroristEnemies);
  look->recoilY = 20.0f;
  look->recoilX = 6.0f;
  Step();
  const float pitch = Pitch();
  const float yaw = look->transform().eulerAngles().y;
  EXPECT_NEAR(pitch, 20.0f, 1e-2f);
  // Were the 20 degrees added again on each frame, the pitch would run into its limit of 85 by the
  // fourth of these frames.
  Step(30);
  EXPECT_NEAR(Pitch(), pitch, 1e-2f) << "the climb is not added again on every frame";
  EXPECT_NEAR(look->transform().eulerAngles().y, yaw, 1e-2f);
}

TEST_F(AimAssist, NoCandidatesOrSettingOffLeaveTheViewAlone) {
  QM01::SettingProxy::Instance().ModifyAutomaticLocking(false);
  StepSeconds(1.0f);
  EXPECT_FALSE(look->m_AniTarget);
  // near stands 23 degrees to the right, so a pull towards it would show in the yaw.
  EXPECT_NEAR(look->transform().eulerAngles().y, 0.0f, 1e-3f);
  QM01::SettingProxy::Instance().ModifyAutomaticLocking(true);
  std::vector<Ref<Transform>> none;
  look->SetNpcList(&none, kTerroristEnemies);
  StepSeconds(1.0f);
  EXPECT_FALSE(look->m_AniTarget);
  EXPECT_NEAR(look->transform().eulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(AimAssist, AParachutingPlayerLocksNothingUntilLanded) {
  // The flag is true while the player is still coming down and false once on the ground.
  player->isLanding = true;
  StepSeconds(1.0f);
  EXPECT_FALSE(look->m_AniTarget);
  EXPECT_NEAR(look->transform().eulerAngles().y, 0.0f, 1e-3f);
  player->isLanding = false;
  StepSeconds(0.5f);
  EXPECT_TRUE(look->m_AniTarget);
}

class AutoFire : public LookControl {
 protected:
  void SetUp() override {
    LookControl::SetUp();
    // With locking off nothing pulls the view towards an enemy, so what is under the crosshair
    // depends on where a test places its NPCs and walls.
    QM01::SettingProxy::Instance().ModifyAutomaticLocking(false);
    gun->useWeaponKick = false;
    weaponMesh = engine::SceneObject::Create("Mesh");
    weaponMesh->transform().SetParent(Ref<Transform>(gun->transform()), false);
    gun->weaponMesh = weaponMesh;
    look->SetNpcList(&enemies, kTerroristEnemies);
  }
  // Rounds fired by the look control's pulses over a second.
  int ShotsInASecond() {
    // Counts by the drop in bullets left, so a reload within the second would falsify the result.
    const int before = gun->bulletsLeft();
    StepSeconds(1.0f);
    return before - gun->bulletsLeft();
  }
  Ref<engine::SceneObject> weaponMesh;
};

TEST_F(AutoFire, FiresOnlyAtALiveEnemyUnderTheCrosshair) {
  QM01::SettingProxy::Instance().SetAutoShot(true);
  EXPECT_EQ(ShotsInASecond(), 0) << "nothing under the crosshair";
  EXPECT_FALSE(StarRed());
  // The large hit points keep the enemy alive under a full second of fire, as a dead one would end
  // the shooting early.
  Ref<Npc> enemy = SpawnNpc(NpcCamp::Terrorist, {0.0f, 0.0f, 10.0f}, 100000);
  EXPECT_GT(ShotsInASecond(), 3);
  EXPECT_TRUE(StarRed());

  Ref<Transform> wall = Cover({0.0f, 1.5f, 5.0f}, {2.0f, 3.0f, 0.4f});
  EXPECT_EQ(ShotsInASecond(), 0) << "cover hides the enemy";
  EXPECT_FALSE(look->HasEnemy());
  engine::DestroyImmediate(Ref<engine::SceneObject>(wall->gameObject()));
  engine::DestroyImmediate(Ref<engine::SceneObject>(enemy->gameObject()));
  SpawnNpc(NpcCamp::Police, {0.0f, 0.0f, 10.0f});
  EXPECT_EQ(ShotsInASecond(), 0) << "only the enemy side's layer counts";
}

// The probe's two rays see different layers: a body of the other side in front stops the
// bodies-and-scenery ray (whose NPC shows its health) but not the enemy ray behind it.
TEST_F(AutoFire, ABodyOfTheOtherSideInFrontHidesNoEnemyAndShowsItsOwnHealth) {
  QM01::SettingProxy::Instance().SetAutoShot(true);
  Ref<Npc> friendly = SpawnNpc(NpcCamp::Police, {0.0f, 0.0f, 5.0f}, 100000);
  SpawnNpc(NpcCamp::Terrorist, {0.0f, 0.0f, 10.0f}, 100000);
  StepSeconds(0.2f);
  EXPECT_TRUE(look->HasEnemy()) << "the enemy ray passes the other side's body";
  EXPECT_GT(friendly->m_ShowHpTime, 0.0f) << "the nearest body is the one whose health shows";
  EXPECT_GT(ShotsInASecond(), 0);
}

TEST_F(AutoFire, HoldingTheFireButtonSurvivesAnEmptyProbe) {
  // No NPC is spawned, so the probes find nothing. While fireTouch is set they leave fireHold
  // alone, which keeps a manual burst going without a target.
  input->fireHold = input->fireTouch = true;
  StepSeconds(0.3f);
  EXPECT_TRUE(input->fireHold);
  input->fireTouch = false;
  StepSeconds(0.15f);
  EXPECT_FALSE(input->fireHold) << "the next probe lets go once the finger is off";
}

TEST_F(AutoFire, AScopedSniperFiresByItselfOutsideTheMountainLevels) {
  const struct {
    const char* name;
    bool autoShot;
    bool sniper;
    bool scoped;
    GameMode mode;
    bool fires;
  } cases[] = {
      {"auto-fire on, rifle", true, false, false, GameMode::Team, true},
      {"auto-fire off, rifle", false, false, false, GameMode::Team, false},
      {"auto-fire on, sniper unscoped", true, true, false, GameMode::Team, false},
      {"auto-fire off, sniper scoped", false, true, true, GameMode::Team, true},
      {"sniper scoped in the mountains", false, true, true, GameMode::MountainSnipe, false},
  };
  Ref<Npc> enemy = SpawnNpc(NpcCamp::Terrorist, {0.0f, 0.0f, 10.0f}, 100000);
  for (const auto& c : cases) {
    QM01::GameInfoProxy::Instance().GameMode = c.mode;
    QM01::SettingProxy::Instance().SetAutoShot(c.autoShot);
    gun->WeaponType = c.sniper ? QM01::WeaponType::Sniper : QM01::WeaponType::Assault;
    player->zoomed = c.scoped;
    player->SetIsShowSight(c.scoped);
    EXPECT_EQ(ShotsInASecond() > 0, c.fires) << c.name;
    // Checked in the silent rows too: the enemy is seen there, so the silence comes from the
    // firing rule and not from a missed probe.
    EXPECT_TRUE(look->HasEnemy()) << c.name;
    player->SetIsShowSight(false);
  }
}

}  // namespace
