/*
 * Shoots a sniper rifle at an NPC and checks which shots are held back for a close-up flight of
 * the bullet, and what the game clock does meanwhile. A test sets the mode and, where it matters,
 * the kill counters, then makes the gun and the NPC, steps once and shoots. A held shot sets
 * gun->over and leaves the NPC's hit points alone; the match then stands at a time scale of 0
 * until the bullet arrives, the hit lands and the scale is 1 again. Waiting is therefore measured
 * on the real-time clock.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "player/WeaponRig.h"
#include "player/body/FPSPlayer.h"
#include "player/camera/BulletCloseUp.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/WeaponBehavior.h"

namespace {

using engine::Ref;
using engine::Time;

class LastKillCloseUp : public WeaponRig {
 protected:
  // A sniper rifle: the level clamps let its shot kill a 150-point NPC.
  void MakeSniper(float damage = 200.0f) {
    MakeGun([damage](WeaponBehavior& w) {
      w.WeaponName = "AWM";
      w.WeaponType = QM01::WeaponType::Sniper;
      w.damage = damage;
      w.semiAuto = true;
      w.useWeaponKick = false;
    });
  }
  // The trigger is down for one step. The release is sent but not stepped, so a test can read the
  // shot's result before the next step runs.
  void Shoot() {
    Press(true);
    Step();
    Press(false);
  }
  // Steps until the NPC dies or the real-time budget runs out; returns the real time taken.
  float FlyUntilDead(const Npc& npc, float budget = 8.0f) {
    // Time::time() stands still during a close-up, so a budget counted on it would never run out.
    const float start = Time::realtimeSinceStartup();
    while (npc.Hp() > 0 && Time::realtimeSinceStartup() - start < budget) Step();
    return Time::realtimeSinceStartup() - start;
  }
};

struct FrameRateCase {
  float fps;
};

class LastKillCloseUpAtFrameRates : public LastKillCloseUp,
                                    public ::testing::WithParamInterface<FrameRateCase> {};

TEST_P(LastKillCloseUpAtFrameRates, StopsTheGameFliesOnRealTimeThenKillsAndResumes) {
  // The same real-time bounds must hold for steps of 1/30, 1/60 and 1/120 s; a flight that moved a
  // fixed amount per frame would miss them.
  engine::Runtime::SetFrameTime(1.0f / GetParam().fps);
  SetMode(GameMode::PVE);
  MakeSniper();
  Ref<Npc> npc = SpawnNpc(NpcCamp::Terrorist, {0.0f, 0.0f, 25.0f});
  Step();
  Shoot();
  EXPECT_TRUE(gun->over);
  EXPECT_EQ(npc->Hp(), 150) << "the hit waits for the bullet";
  EXPECT_FALSE(player->zoomed);
  Step();
  EXPECT_EQ(Time::timeScale(), 0.0f);
  const float frozenAt = Time::time();
  StepSeconds(1.0f);
  EXPECT_EQ(Time::time(), frozenAt) << "nothing in the match moves";
  EXPECT_EQ(npc->Hp(), 150);
  Ref<BulletCloseUp> closeUp = engine::FindObjectOfType<BulletCloseUp>();
  ASSERT_TRUE(closeUp);
  EXPECT_GT(closeUp->curDistance, 0.0f) << "but the bullet does";

  // The second already stepped through while frozen counts as flight, so the loop itself has to
  // take between 1.6 and 2.6 s.
  const float flight = 1.0f + FlyUntilDead(*npc);
  EXPECT_LE(npc->Hp(), 0);
  // From 0.001 of play speed to full takes about 1.4 s, then the rest at half the path a second.
  EXPECT_GT(flight, 2.6f);
  EXPECT_LT(flight, 3.6f);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(gun->over) << "the level's last kill is made";
  EXPECT_EQ(player->ShowPahtTime, -8.0f);
  Step();
  EXPECT_FALSE(engine::FindObjectOfType<BulletCloseUp>());
  EXPECT_TRUE(engine::SceneObject::Find("Camera")) << "the close-up camera keeps the last view";
  EXPECT_TRUE(engine::SceneObject::Find("HitPoint"));
  const float resumedAt = Time::time();
  StepSeconds(0.5f);
  EXPECT_GT(Time::time(), resumedAt);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, LastKillCloseUpAtFrameRates,
                         ::testing::Values(FrameRateCase{30}, FrameRateCase{60},
                                           FrameRateCase{120}));

TEST_F(LastKillCloseUp, OnlyTheLevelsLastKillFromAfarGetsIt) {
  const struct {
    const char* name;
    GameMode mode;
    int need, kills;
    float z;
    bool closeUp;
  } cases[] = {
      {"last PVE kill", GameMode::PVE, 5, 4, 25.0f, true},
      {"last mountain kill", GameMode::MountainSnipe, 3, 2, 25.0f, true},
      {"two kills to go", GameMode::PVE, 5, 3, 25.0f, false},
      {"point blank", GameMode::PVE, 5, 4, 2.3f, false},
      {"team match", GameMode::Team, 5, 4, 25.0f, false},
  };
  // The cases share one scene and one manager. With need 5 and kills 4 this kill is the last; with
  // kills 3 another would remain.
  for (const auto& c : cases) {
    SetMode(c.mode);
    manager->need = c.need;
    manager->kills = c.kills;
    MakeSniper();
    Ref<Npc> npc = SpawnNpc(NpcCamp::Terrorist, {0.0f, 0.0f, c.z});
    Step();
    Shoot();
    EXPECT_EQ(gun->over, c.closeUp) << c.name;
    // Without a close-up the hit lands within Shoot's single step, so the NPC is already dead here
    // and FlyUntilDead returns at once.
    EXPECT_EQ(npc->Hp() <= 0, !c.closeUp) << c.name;
    FlyUntilDead(*npc);
    EXPECT_EQ(Time::timeScale(), 1.0f) << c.name;
    // Removes the target immediately and switches the gun off, so that the next case's shot meets
    // its own NPC.
    engine::DestroyImmediate(Ref<engine::SceneObject>(npc->gameObject()));
    gun->gameObject().SetActive(false);
  }
}

// The mountain level's hit takes the damage unclamped while the body's kill test clamps it.
TEST_F(LastKillCloseUp, AShotThatWillNotKillGetsNoCloseUpAndTheGunStillHurts) {
  SetMode(GameMode::MountainSnipe);
  // With one kill needed, each shot here could be the level's last, so the outcome hangs on
  // whether it kills.
  manager->need = 1;
  manager->kills = 0;
  MakeSniper(135.0f);
  Ref<Npc> npc = SpawnNpc(NpcCamp::Terrorist, {0.0f, 0.0f, 25.0f});
  Step();
  Shoot();
  // The 135-point shot takes 125 of 150. The next takes 20 and leaves 5, which the third finishes;
  // those numbers build on this one, hence the assert.
  ASSERT_EQ(npc->Hp(), 25);
  // A weak shot: the level clamp would raise it to 30 points, the hit itself deals 20.
  gun->damage = 30.0f;
  StepSeconds(0.5f);
  Shoot();
  EXPECT_FALSE(engine::FindObjectOfType<BulletCloseUp>());
  EXPECT_FALSE(gun->over);
  EXPECT_EQ(npc->Hp(), 5);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  StepSeconds(0.5f);
  Shoot();
  EXPECT_TRUE(gun->over) << "the killing shot gets its close-up";
  FlyUntilDead(*npc);
  EXPECT_LE(npc->Hp(), 0);
}

}  // namespace
