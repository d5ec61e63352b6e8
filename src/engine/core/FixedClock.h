#pragma once
#include "engine/core/Clock.h"

namespace engine {

// A clock that only moves when told, in a fixed time zone.
class FixedClock : public Clock {
 public:
  explicit FixedClock(int64_t unixSeconds = 0, int utcOffsetSeconds = 0)
      : now_(unixSeconds), offset_(utcOffsetSeconds) {}

  int64_t NowUnixSeconds() override { return now_; }
  int UtcOffsetSeconds(int64_t) override { return offset_; }

  void Set(int64_t unixSeconds) { now_ = unixSeconds; }
  void Advance(int64_t seconds) { now_ += seconds; }
  void SetUtcOffset(int seconds) { offset_ = seconds; }

 private:
  int64_t now_;
  int offset_;
};

}  // namespace engine
