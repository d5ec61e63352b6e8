#pragma once
#include <string>

#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "profile/WeaponType.h"

namespace QM05 {

// What game code calls on the HUD directly. Reach it through GamePanelMediator::GamePanelExpan(),
// which is null while no HUD is open.
class GamePanelExpan {
 public:
  virtual ~GamePanelExpan() = default;

  // The match clock, whole seconds.
  virtual void RefreshGameTime(int time) = 0;
  // The weapon-switch window's countdown; the window closes at 0 or below.
  virtual void SwitchWeaponCountDown(int time) = 0;
  virtual void RefreshMagazine(QM01::WeaponType weaponType, int clipAmmoNum, int ammo) = 0;
  // The crosshair's size.
  virtual void RefresbStar(float size) = 0;
  // A floating damage text at a screen position (pixels; z is the depth).
  virtual void CreateDamage(const std::string& damage, engine::Vector3 pos, bool isHeadShoot) = 0;
  // Durability fractions, 0 to 1.
  virtual void RefreshHelmetDurability(float durability) = 0;
  virtual void RefreshShoesDurability(float durability) = 0;
  // The health bar anchored at an NPC's head bone: fraction, name and side.
  virtual void ShowNpcHp(engine::Ref<engine::Transform> tf, float hp, const std::string& enemyName,
                         bool isEnemy) = 0;
  virtual void RemoveNpcHp(engine::Ref<engine::Transform> tf) = 0;
  // Red while an enemy lies under the crosshair, white otherwise.
  virtual void ChangeStarColor(bool hasEnemy) = 0;
  // Remaining invulnerability over its 3 s.
  virtual void ShowInvincibleTime(float time) = 0;
  // Remaining revive delay over the whole delay.
  virtual void ShowReviveTime(float time) = 0;
  virtual void ZombieBuffing(bool b) = 0;
  // Boost cool-down over its 30 s.
  virtual void ZombieSkillCD(float value) = 0;
  // Seconds until the zombies appear.
  virtual void ZombieCountDown(float value) = 0;
  virtual void ZombieAttackUp(int value) = 0;
  // The poison circle on the radar.
  virtual void PoisonUpdate(engine::Ref<engine::Transform> tf) = 0;
  virtual void PoisonHit() = 0;
  // Shows or hides one of the widgets that match code switches itself: GameUI (the playing
  // controls), EfAirflow (the free-fall effect), BtnBrollyHop (the jump button).
  virtual void ShowWidget(const std::string& name, bool shown) = 0;
};

}  // namespace QM05
