#pragma once
#include <cstdint>

namespace engine {

// Names one started sequence so it can be stopped on its own; 0 is "none".
struct SequenceHandle {
  std::uint64_t id = 0;

  explicit operator bool() const { return id != 0; }
  friend bool operator==(SequenceHandle, SequenceHandle) = default;
};

}  // namespace engine
