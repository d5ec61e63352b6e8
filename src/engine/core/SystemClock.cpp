/*
 * Takes the time from the system clock and the zone offset from the C library's local-time
 * conversion.
 */
#include "engine/core/SystemClock.h"

#include <chrono>
#include <ctime>

namespace engine {

int64_t SystemClock::NowUnixSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffsetSeconds(int64_t at) {
  const std::time_t t = static_cast<std::time_t>(at);
  std::tm local{};
  // A failed conversion falls back to an offset of 0.
  if (!localtime_r(&t, &local)) return 0;
  return static_cast<int>(local.tm_gmtoff);
}

}  // namespace engine
