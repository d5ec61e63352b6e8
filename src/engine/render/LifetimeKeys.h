#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/render/Particle.h"

namespace engine {

// How far through its life the particle is, 0 at birth and 1 at death.
inline float LifeFraction(const Particle& particle) {
  if (particle.startLifetime <= 0.0f) return 1.0f;
  return std::clamp(1.0f - particle.remainingLifetime / particle.startLifetime, 0.0f, 1.0f);
}

// Evenly spaced keys over a life, read at `t` in 0..1 and blended linearly; `keys` is not empty.
template <class V>
V AlongKeys(const std::vector<V>& keys, float t) {
  const float at = t * static_cast<float>(keys.size() - 1);
  const std::size_t i = std::min(static_cast<std::size_t>(at), keys.size() - 1);
  if (i + 1 == keys.size()) return keys[i];
  const float f = at - static_cast<float>(i);
  return keys[i] * (1.0f - f) + keys[i + 1] * f;
}

}  // namespace engine
