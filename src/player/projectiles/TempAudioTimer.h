#pragma once
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

// On each pooled sound object: hides the object once its clip has had time to play.
class TempAudioTimer : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> aSource;
  engine::Ref<engine::SceneObject> obj;

  static void Describe(engine::Fields& f) { f("aSource", &TempAudioTimer::aSource); }

  // Waits the clip's length in game time, then hides the object (it stays in its pool).
  engine::Sequence DeactivateTimer();

  void Awake() override;
};
