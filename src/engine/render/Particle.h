#pragma once
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {

// One live particle, in world space.
struct Particle {
  Vector3 position;
  Vector3 velocity;
  float remainingLifetime = 0.0f;  // seconds; the particle dies when it reaches 0
  float startLifetime = 0.0f;
  float startSize = 1.0f;
  Color startColor = Color::white();
  // Unique within its system for the system's life, so a reader can follow one particle while
  // others die and the live list closes up; 0 for a particle the system did not emit.
  std::uint32_t id = 0;
};

}  // namespace engine
