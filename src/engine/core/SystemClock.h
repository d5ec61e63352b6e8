#pragma once
#include "engine/core/Clock.h"

namespace engine {

// The machine's clock and local time zone.
class SystemClock : public Clock {
 public:
  int64_t NowUnixSeconds() override;
  int UtcOffsetSeconds(int64_t at) override;
};

}  // namespace engine
