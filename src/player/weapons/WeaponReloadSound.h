#pragma once
#include <string>

#include "engine/scene/Component.h"

// Reload sounds named by the weapon models' animation events.
class WeaponReloadSound : public engine::Component {
 public:
  static void Describe(engine::Fields&) {}

  // Plays the match sound "Weapon/<aniName>".
  void PlayerSound(const std::string& aniName);
};
