#pragma once
#include <cstdint>
#include <span>

namespace engine {

// The system's cryptographic random source, for picks that must not repeat from run to run.
class SecureRandom {
 public:
  // Throws EngineError when the system gives no randomness.
  static void Fill(std::span<std::uint8_t> bytes);
  // Four bytes read as a little-endian signed integer.
  static std::int32_t NextInt32();
};

}  // namespace engine
