#pragma once
#include <string>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "framework/GameLayers.h"

namespace engine {
class Collider;
}

// A weapon lying in the map for the player to take: it spins, tells the HUD while the player
// stands at it, and vanishes when its time is up or it has been taken.
class DropWeapon : public engine::Component {
 public:
  static constexpr int m_Layer = HxFramework::GameLayers::DropWeapon;

  std::string WeaponName;
  float m_Duration = 10.0f;
  bool IsInfinite = false;

  static void Describe(engine::Fields& f) {
    f("WeaponName", &DropWeapon::WeaponName);
    f("m_Duration", &DropWeapon::m_Duration);
    f("IsInfinite", &DropWeapon::IsInfinite);
  }

  // Makes a drop of the named weapon at position and returns its transform; empty when the
  // weapon has no model.
  static engine::Ref<engine::Transform> CreateDropWeapon(engine::Vector3 position,
                                                         const std::string& weaponName,
                                                         bool isInfinite);
  // Hides the pickup button and removes the drop; a permanent drop stays.
  void DesDropWeapon();

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
