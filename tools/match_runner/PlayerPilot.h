#pragma once
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

class HudFeed;
class RunnerHud;

// Plays the player through the in-match commands the HUD sends: turns to and shoots at the
// nearest enemy it can see, walks the navigation path towards the nearest one otherwise, reloads,
// heals, throws the odd grenade and closes the weapon-switch window.
class PlayerPilot {
 public:
  void Step(HudFeed& feed, const RunnerHud& hud);

 private:
  struct Aim {
    engine::Ref<engine::Transform> target;
    float distance = 0.0f;
  };

  Aim NearestVisible(const HudFeed& feed, engine::Vector3 eye) const;
  engine::Ref<engine::Transform> NearestByPath(const HudFeed& feed, engine::Vector3 from) const;
  engine::Vector3 NextCorner(engine::Vector3 from, engine::Vector3 to) const;
  void Look(engine::Vector3 eye, engine::Vector3 forward, engine::Vector3 point, bool& aimed);
  void Move(engine::Vector3 forward, engine::Vector3 direction);
  void Fire(bool on);

  bool firing_ = false;
  float nextGrenade_ = 5.0f;
  float nextMedkit_ = 0.0f;
  float nextReload_ = 0.0f;
};
