#pragma once
#include "engine/core/Vector3.h"

namespace engine {

// What a backend needs to mix one playing sound, refreshed every frame from its source.
struct VoiceSettings {
  float volume = 1.0f;  // source volume, times the one-shot's volume scale
  float pitch = 1.0f;   // playback speed; 0 or less holds the sound still
  bool loop = false;
  float spatialBlend = 0.0f;  // 0 flat, 1 fully positional
  float minDistance = 1.0f;
  float maxDistance = 500.0f;
  Vector3 position;  // the source's world position
};

}  // namespace engine
