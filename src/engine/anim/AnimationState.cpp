/*
 * Maps running time into the clip: at 2.5 seconds of a 2-second clip, looping reads 0.5, ping-pong
 * 1.5, the others 2.
 */
#include "engine/anim/AnimationState.h"

#include "engine/core/Mathf.h"

namespace engine {

float AnimationState::clipTime() const {
  switch (wrapMode) {
    case WrapMode::Loop:
      return Mathf::Repeat(time, length());
    case WrapMode::PingPong:
      return Mathf::PingPong(time, length());
    case WrapMode::Once:
    case WrapMode::ClampForever:
      break;
  }
  return Mathf::Clamp(time, 0.0f, length());
}

}  // namespace engine
