#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "player/scenery/ISceneryTarget.h"

// Scenery that breaks once its hit points are gone: a burst of pieces, a sound, then it is
// hidden and no longer solid.
class BreakableObject : public engine::Component, public ISceneryTarget {
 public:
  float hitPoints = 50.0f;
  engine::Ref<engine::ParticleSystem> breakParticles;
  std::shared_ptr<engine::AudioClip> breakSound;
  bool broken = false;

  static void Describe(engine::Fields& f) {
    f("hitPoints", &BreakableObject::hitPoints);
    f("breakParticles", &BreakableObject::breakParticles);
    f("breakSound", &BreakableObject::breakSound);
  }

  void ApplyDamage(float damage) override;
};
