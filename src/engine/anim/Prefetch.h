#pragma once
#include <cstddef>

namespace engine {

// Asks for every cache line of an object that is about to be read. Forced inline so the requests
// sit in the caller's loop, not behind a call.
[[gnu::always_inline]] inline void Prefetch(const void* object, std::size_t bytes) {
  constexpr std::size_t kLine = 64;
  const char* at = static_cast<const char*>(object);
  for (std::size_t offset = 0; offset < bytes; offset += kLine) __builtin_prefetch(at + offset);
}

}  // namespace engine
