/*
 * Runs a WeaponBehavior on the WeaponRig fixture through whole-magazine reloads, stepwise shell
 * reloads, pulls on an empty trigger, setup from weapon records and a grenade throw. Tests build a
 * gun with chosen counts, feed it input, step the clock and read back the magazine, the reserve in
 * ammo and the flags that steer the next action. Reload tests step past the level's first two
 * seconds beforehand, because a reload asked for earlier is refused. Timed checks usually look
 * once just before and once just after the expected moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Payload.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "player/WeaponRig.h"
#include "player/body/FPSPlayer.h"
#include "player/body/PlayerEntity.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/WeaponBehavior.h"
#include "profile/GameInfoProxy.h"

namespace {

using engine::Time;

// Returns a new clip object on each call, so two clips stay distinct when PlaysOf compares
// pointers.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
  return std::make_shared<engine::AudioClip>(name, 1, 8000, std::vector<std::int16_t>(800));
}

class WeaponReload : public WeaponRig {
 protected:
  // Reloads wait for the level's first 2 s.
  void PastLevelStart() { StepSeconds(2.1f - Time::timeSinceLevelLoad()); }

  void PressReload() {
    input->reloadPress = true;
    Step();
  }

  // Matches by pointer, not by name, so pass the very clip object that was handed to the gun.
  int PlaysOf(const std::shared_ptr<engine::AudioClip>& clip) const {
    int n = 0;
    for (const auto& play : audio->plays()) n += play.clip == clip ? 1 : 0;
    return n;
  }
};

TEST_F(WeaponReload, AMagazineReloadTakesWhatTheReserveHas) {
  // The gun takes the smaller of the room in the magazine and the reserve: with 3 left and 100 in
  // reserve, 27 go in and 73 stay; with 10 in reserve all 10 go in, giving 13.
  const struct {
    int left, reserve, leftAfter, reserveAfter;
  } cases[] = {{3, 10, 13, 0}, {3, 100, 30, 73}, {29, 1, 30, 0}};
  for (const auto& c : cases) {
    MakeGun([&](WeaponBehavior& w) {
      // Equal values make the reload a single fill of the whole magazine; a smaller
      // bulletsToReload loads in steps, as the shell tests below rely on.
      w.bulletsPerClip = w.bulletsToReload = 30;
      w.SetBulletsLeft(c.left);
      w.ammo = c.reserve;
    });
    PastLevelStart();
    PressReload();
    EXPECT_TRUE(gun->reloading);
    EXPECT_FALSE(input->reloadPress) << "the press is consumed";
    StepSeconds(gun->reloadTime - 0.1f);
    EXPECT_EQ(gun->bulletsLeft(), c.left) << "nothing goes in before the reload time";
    StepSeconds(0.2f);
    EXPECT_FALSE(gun->reloading);
    EXPECT_EQ(gun->bulletsLeft(), c.leftAfter);
    EXPECT_EQ(gun->ammo, c.reserveAfter);
    EXPECT_EQ(AssaultClip(), std::to_string(c.leftAfter));
    gun->gameObject().SetActive(false);
  }
}

TEST_F(WeaponReload, NoReloadInTheLevelsFirstTwoSecondsNorWithAFullMagazine) {
  MakeGun([](WeaponBehavior& w) {
    w.bulletsPerClip = w.bulletsToReload = 30;
    w.SetBulletsLeft(3);
    w.ammo = 60;
  });
  PressReload();
  // Carries the level clock past 2 s, so the second press can be refused for the full magazine
  // alone.
  StepSeconds(2.0f);
  EXPECT_EQ(gun->bulletsLeft(), 3);
  gun->SetBulletsLeft(30);
  PressReload();
  EXPECT_FALSE(gun->reloading);
}

TEST_F(WeaponReload, AShotgunLoadsThreeShellsAStepThenWaitsOutAFullMagazine) {
  const auto shell = Clip("Shell");
  const auto last = Clip("Last");
  MakeGun([&](WeaponBehavior& w) {
    w.isShotGun = true;
    w.bulletsPerClip = 8;
    w.bulletsToReload = 3;
    w.SetBulletsLeft(2);
    w.ammo = 20;
    w.reloadSnd = shell;
    w.reloadLastSnd = last;
  });
  PastLevelStart();
  PressReload();
  // Two rounds plus a step of three give 5, and the reserve drops from 20 to 17 within the frame
  // of the press.
  EXPECT_EQ(gun->bulletsLeft(), 5) << "the first step does not wait";
  EXPECT_EQ(gun->ammo, 17);
  EXPECT_EQ(PlaysOf(shell), 1);
  // Later shotgun steps follow after reloadTime less 1.6 s; the extra 0.05 s is margin. This step
  // fills 5 to 8 and plays the last-shell sound instead of the ordinary one.
  StepSeconds(gun->reloadTime - 1.6f + 0.05f);
  EXPECT_EQ(gun->bulletsLeft(), 8);
  EXPECT_EQ(gun->ammo, 14);
  EXPECT_EQ(PlaysOf(last), 1);
  EXPECT_TRUE(gun->reloading) << "one more step waits the full reload time";
  StepSeconds(gun->reloadTime - 0.1f);
  EXPECT_TRUE(gun->reloading);
  StepSeconds(0.2f);
  EXPECT_FALSE(gun->reloading);
  EXPECT_EQ(gun->bulletsReloaded, 0);
  EXPECT_EQ(gun->ammo, 14);
}

TEST_F(WeaponReload, FireBreaksOffAShellReloadOnlyOnceTwoStepsAreIn) {
  MakeGun([](WeaponBehavior& w) {
    // Stepwise loading does not need isShotGun; a bulletsToReload below the magazine size is
    // enough.
    w.bulletsPerClip = 12;
    w.bulletsToReload = 3;
    w.reloadTime = 1.0f;
    w.SetBulletsLeft(0);
    w.ammo = 50;
  });
  PastLevelStart();
  Step();
  ASSERT_TRUE(gun->reloading) << "an empty magazine reloads by itself";
  ASSERT_EQ(gun->bulletsLeft(), 3);
  Press(true);
  int peak = 0;
  // The count rises while shells go in and first falls when a shot leaves, which ends the loop
  // with peak at the count just before that shot. The time limit keeps a gun that never fires from
  // hanging the test.
  while (gun->bulletsLeft() >= peak && Time::time() < 10.0f) {
    peak = gun->bulletsLeft();
    Step();
  }
  EXPECT_EQ(peak, 6) << "the first shot leaves with two steps loaded, never after one";
  EXPECT_FALSE(gun->reloading);
  EXPECT_EQ(gun->bulletsReloaded, 0);
  EXPECT_EQ(gun->reloadEndTime, -16.0f);
}

TEST_F(WeaponReload, AnEmptyTriggerOffersARefillThenSwitchesThenTips) {
  MakeGun([](WeaponBehavior& w) {
    w.SetBulletsLeft(0);
    w.ammo = 0;
    w.m_MaxAmmo = 90;
  });
  // One full trigger pull; the 0.3 s after the release separates it from the next.
  const auto pull = [this] {
    Press(true);
    Step();
    Press(false);
    StepSeconds(0.3f);
  };
  pull();
  ASSERT_EQ(ViewsOf(21).size(), 1u);
  EXPECT_EQ(engine::PayloadCast<int>(ViewsOf(21)[0]), 90);
  EXPECT_FALSE(gun->semiAuto);
  // The refill window stops the clock until the player turns it down.
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  GameHud::Get<engine::Button>(*hud, "BtnCancelAmmo")->onClick.Invoke();
  ASSERT_EQ(engine::Time::timeScale(), 1.0f);
  pull();
  EXPECT_TRUE(gun->semiAuto) << "forced to single shots until refilled";
  EXPECT_FALSE(gun->firstNoAmmo) << "the first pull within 2 s switches weapons";
  EXPECT_TRUE(ViewsOf(29).empty());
  pull();
  pull();
  EXPECT_EQ(ViewsOf(29).size(), 2u);
  EXPECT_EQ(ViewsOf(21).size(), 1u);
  // Three pulls of about 0.3 s have run since the clock restarted, so another 1.2 s takes the time
  // since the offer just past 2 s.
  StepSeconds(1.2f);
  pull();
  EXPECT_EQ(ViewsOf(21).size(), 2u) << "the offer comes back once its 2 s are over";
  EXPECT_EQ(gun->bulletsLeft(), 0);

  // Refills magazine and reserve and also undoes what the empty pulls left behind: the forced
  // single shots and the cleared firstNoAmmo.
  gun->SupplyAmmo(true);
  EXPECT_EQ(gun->ammo, 90);
  EXPECT_EQ(gun->bulletsLeft(), 1000);
  EXPECT_FALSE(gun->semiAuto);
  EXPECT_TRUE(gun->firstNoAmmo);
}

TEST_F(WeaponReload, RecordsSetTheStartingCounts) {
  const struct {
    const char* name;
    GameMode mode;
    bool rpg, shotgun;
    int clip, toReload, left, reserve, maxReserve, damage;
  } cases[] = {
      {"rifle", GameMode::Team, false, false, 30, 30, 30, 90, 90, 40},
      {"rocket launcher", GameMode::Team, true, false, 1, 1, 30, 90, 90, 40},
      {"shotgun", GameMode::Team, false, true, 30, 3, 30, 90, 90, 40},
      {"zombie-mode shotgun", GameMode::Zombie, false, true, 30, 3, 30, 90, 90, 140},
      {"battle royale", GameMode::BattleGrounds, false, false, 30, 30, 30, 30, 90, 40},
  };
  for (const auto& c : cases) {
    SetMode(c.mode);
    MakeGun([&](WeaponBehavior& w) {
      w.isRPG = c.rpg;
      w.isShotGun = c.shotgun;
    });
    // The fractional damage is cut to 40, and the zombie-mode shotgun adds 100 to that. The rate
    // of 10 shots per second becomes an interval of 0.1 s.
    gun->SetWeaponAttribute(QM01::WeaponType::Assault, "AKMS", 40.7f, 30, 90, 80, 10.0f, 1.0f);
    EXPECT_EQ(gun->bulletsPerClip, c.clip) << c.name;
    EXPECT_EQ(gun->bulletsToReload, c.toReload) << c.name;
    EXPECT_EQ(gun->bulletsLeft(), c.left) << c.name;
    EXPECT_EQ(gun->ammo, c.reserve) << c.name;
    EXPECT_EQ(gun->m_MaxAmmo, c.maxReserve) << c.name;
    EXPECT_EQ(gun->damage, c.damage) << c.name;
    EXPECT_FLOAT_EQ(gun->fireRate, 0.1f) << c.name;
    EXPECT_FALSE(gun->isTestWeapon) << c.name;
    // A refill goes up to m_MaxAmmo, so the battle royale gun that started with 30 in reserve also
    // ends at 90.
    gun->SupplyAmmo(true);
    EXPECT_EQ(gun->ammo, 90) << c.name;
    gun->gameObject().SetActive(false);
  }
  // Reuses the last case's gun, with the mode still on battle royale; a reserve of 0 in the record
  // is what marks it as a test weapon.
  gun->SetWeaponAttribute(QM01::WeaponType::Assault, "AKMS", 40, 30, 0, 80, 10.0f, 1.0f);
  EXPECT_TRUE(gun->isTestWeapon) << "a picked-up weapon comes without a reserve";
  gun->GetAmmo();
  EXPECT_EQ(gun->ammo, 30);
}

TEST_F(WeaponReload, AGrenadeCountsOnlyWhenItLeavesTheHand) {
  MakeGun([](WeaponBehavior& w) {
    w.WeaponName.clear();
    w.fireOnRelease = true;
    w.doReload = false;
    w.ammo = 3;
    w.pullTime = 0.2f;
    w.releaseTime = 0.2f;
  });
  ::PlayerEntity& entity = *player->PlayerEntity();
  // Keeps the player's grenade count in step with the gun's ammo of 3, since one throw must lower
  // both.
  entity.SetGrenadeNum(3);
  Press(true);
  StepSeconds(0.5f);
  // Hold the shot clock shut at the release: the trigger keeps trying while the throw is due.
  gun->lastFireTime = 1e9;
  Press(false);
  StepSeconds(0.6f);
  EXPECT_TRUE(gun->doReleaseFire);
  EXPECT_EQ(entity.GrenadeNum(), 3);
  // Opens the shot clock again, so the throw that was still due goes out and both counts fall from
  // 3 to 2.
  gun->lastFireTime = 0.0;
  StepSeconds(1.0f);
  EXPECT_FALSE(gun->doReleaseFire);
  EXPECT_EQ(entity.GrenadeNum(), 2);
  EXPECT_EQ(gun->ammo, 2);
}

}  // namespace
