#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "hud/GamePanelExpan.h"

// The runner's stand-in for the match HUD: it shows nothing and remembers what a HUD would show
// that the pilot needs (the magazine of the weapon in hand).
class RunnerHud : public engine::Component, public QM05::GamePanelExpan {
 public:
  int clip = -1;
  int ammo = -1;

  static void Describe(engine::Fields&) {}

  void RefreshGameTime(int) override {}
  void SwitchWeaponCountDown(int) override {}
  void RefreshMagazine(QM01::WeaponType, int clipValue, int ammoValue) override {
    clip = clipValue;
    ammo = ammoValue;
  }
  void RefresbStar(float) override {}
  void CreateDamage(const std::string&, engine::Vector3, bool) override {}
  void RefreshHelmetDurability(float) override {}
  void RefreshShoesDurability(float) override {}
  void ShowNpcHp(engine::Ref<engine::Transform>, float, const std::string&, bool) override {}
  void RemoveNpcHp(engine::Ref<engine::Transform>) override {}
  void ChangeStarColor(bool) override {}
  void ShowInvincibleTime(float) override {}
  void ShowReviveTime(float) override {}
  void ZombieBuffing(bool) override {}
  void ZombieSkillCD(float) override {}
  void ZombieCountDown(float) override {}
  void ZombieAttackUp(int) override {}
  void PoisonUpdate(engine::Ref<engine::Transform>) override {}
  void PoisonHit() override {}
};
