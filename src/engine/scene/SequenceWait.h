#pragma once
#include <cstdint>

namespace engine {

// What a suspended sequence waits for.
enum class SequenceWait : std::uint8_t {
  None,
  NextFrame,
  Seconds,
  RealSeconds,
  Until,
  EndOfFrame,
  PhysicsStep,
  Async,
};

}  // namespace engine
