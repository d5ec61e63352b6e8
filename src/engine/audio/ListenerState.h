#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// The ears positional sounds are mixed for; absent when no listener is enabled.
struct ListenerState {
  bool present = false;
  Vector3 position;
  Quaternion rotation;
};

}  // namespace engine
