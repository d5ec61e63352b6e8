/*
 * Runs the weapon inside the spawned player rig, with its real rack and fire commands. One test
 * empties a trial weapon and checks that the rack returns to the weapon held before it; the other
 * uses up rounds and checks the refill.
 */
#include <gtest/gtest.h>

#include "player/PlayerFixture.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

namespace {

// The weapon inside the real player rig and rack.
class WeaponInRack : public PlayerFixture {
 protected:
  void Hold(bool down) { Send(QM05::CmdEnum::Fire, down); }
};

TEST_F(WeaponInRack, APickedUpWeaponIsGivenBackOnceEmptyWithoutAnOffer) {
  SpawnPlayer();
  Step(120);
  weapons().SwitchWeapon(3);
  Step(60);
  // The id is one more than the slot passed to SwitchWeapon, so slot 3 reads as 4 and slot 5 as 6.
  ASSERT_EQ(weapons().CurWeaponId(), 4);
  weapons().CreateWeapon(5, QM01::WeaponType::Assault, "M4A1", 30.0f, 2, 0, 80, 10.0f, 1.0f);
  weapons().SwitchWeapon(5);
  Step(60);
  ASSERT_EQ(weapons().CurWeaponId(), 6);
  WeaponBehavior& picked = *weapons().CurrentWeaponBehaviorComponent;
  EXPECT_TRUE(picked.isTestWeapon);
  // Held fire: two shots empty it, the next pull gives it back.
  Hold(true);
  Step(30);
  Hold(false);
  Step(60);
  EXPECT_EQ(picked.bulletsLeft(), 0);
  EXPECT_EQ(weapons().CurWeaponId(), 4) << "back to the pistol";
  EXPECT_EQ(CountOf(21), 0) << "no refill offer for a trial weapon";
}

TEST_F(WeaponInRack, TheRefillCommandRestoresTheCurrentWeapon) {
  SpawnPlayer();
  Step(120);
  WeaponBehavior& gun = *weapons().CurrentWeaponBehaviorComponent;
  const int clip = gun.bulletsPerClip;
  Hold(true);
  Step(30);
  Hold(false);
  Step();
  ASSERT_LT(gun.bulletsLeft(), clip);
  // Empties the reserve too, so the refill must be seen to restore both the clip and the reserve.
  gun.ammo = 0;
  weapons().SupplyAllAmmo();
  EXPECT_EQ(gun.bulletsLeft(), clip);
  EXPECT_EQ(gun.ammo, gun.m_MaxAmmo);
}

}  // namespace
