#pragma once
#include <memory>

#include "engine/audio/VoiceSettings.h"

namespace engine {

class AudioClip;

// One sound started on the silent backend, kept for tests.
struct PlayRecord {
  std::shared_ptr<const AudioClip> clip;
  VoiceSettings settings;
  float startTime = 0.0f;
  bool oneShot = false;
  double dspTime = 0.0;  // audio clock when it started
};

}  // namespace engine
