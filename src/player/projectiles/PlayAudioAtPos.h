#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioSource;
}

// One-shot sounds at a point, played on the pooled sound objects of pool 0.
class PlayAudioAtPos {
 public:
  // The source that plays, or none without a clip or a sound object. `vol` is not applied: the
  // match audio gives every registered source the sound-effect volume.
  static engine::Ref<engine::AudioSource> PlayClipAt(const std::shared_ptr<engine::AudioClip>& clip,
                                                     engine::Vector3 pos, float vol, float blend,
                                                     float pitch, float minDist, float maxDist);
};
