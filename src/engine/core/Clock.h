#pragma once
#include <cstdint>
#include <memory>

namespace engine {

// Wall-clock time, injectable so daily resets and timers can be tested at any date and time zone.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t NowUnixSeconds() = 0;
  // Offset of local time from UTC at the given instant (daylight saving included).
  virtual int UtcOffsetSeconds(int64_t at) = 0;

  // The installed clock; a SystemClock until something else is installed.
  static Clock& Current();
  // A null clock puts back the SystemClock.
  static void Install(std::shared_ptr<Clock> clock);
};

}  // namespace engine
