#pragma once
#include <string>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

// A weapon lying in the map for the player to take.
class DropWeapon : public engine::Component {
 public:
  static void Describe(engine::Fields&) {}

  // Makes a drop of the named weapon at position and returns its transform.
  static engine::Ref<engine::Transform> CreateDropWeapon(engine::Vector3 position,
                                                         const std::string& weaponName,
                                                         bool isInfinite);
};
