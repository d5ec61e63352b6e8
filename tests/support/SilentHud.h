#pragma once
#include <map>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "hud/GamePanelExpan.h"

// A HUD that takes every call and shows nothing; tests derive from it to record the calls they
// check.
class SilentHud : public engine::Component, public QM05::GamePanelExpan {
 public:
  void RefreshGameTime(int) override {}
  void SwitchWeaponCountDown(int) override {}
  void RefreshMagazine(QM01::WeaponType, int, int) override {}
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
  void ShowWidget(const std::string& name, bool shown) override { widgets[name] = shown; }

  // The last state match code asked of each widget it switches.
  std::map<std::string, bool> widgets;
};
