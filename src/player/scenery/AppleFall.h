#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "player/scenery/ISceneryTarget.h"

// A prop hanging without gravity that falls when it is hit.
class AppleFall : public engine::Component, public ISceneryTarget {
 public:
  std::shared_ptr<engine::AudioClip> fallSound;

  static void Describe(engine::Fields& f) { f("fallSound", &AppleFall::fallSound); }

  void ApplyDamage(float damage) override;
};
