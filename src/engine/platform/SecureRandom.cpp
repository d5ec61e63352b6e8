/*
 * Fills buffers from the kernel's getrandom and builds integers from them.
 */
#include "engine/platform/SecureRandom.h"

#include <sys/random.h>

#include <array>
#include <cerrno>

#include "engine/core/EngineError.h"

namespace engine {

void SecureRandom::Fill(std::span<std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // May deliver fewer bytes than asked, so the loop continues behind those already filled.
    const ssize_t got = getrandom(bytes.data() + done, bytes.size() - done, 0);
    if (got < 0) {
      // A signal interrupted the call before it gave anything; ask again.
      if (errno == EINTR) continue;
      throw EngineError("no system randomness");
    }
    done += static_cast<std::size_t>(got);
  }
}

std::int32_t SecureRandom::NextInt32() {
  std::array<std::uint8_t, 4> b{};
  Fill(b);
  // Bytes 1, 2, 0, 0 give 513; four bytes of 255 give -1.
  const std::uint32_t value =
      static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
      (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
  return static_cast<std::int32_t>(value);
}

}  // namespace engine
