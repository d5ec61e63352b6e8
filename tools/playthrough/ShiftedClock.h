#pragma once
#include <cstdint>

#include "engine/core/SystemClock.h"

// The machine's clock put forward by whole days, as a player who comes back days later sees it.
class ShiftedClock : public engine::Clock {
 public:
  explicit ShiftedClock(int days) : days_(days) {}

  void AddDays(int days) { days_ += days; }

  int64_t NowUnixSeconds() override;
  int UtcOffsetSeconds(int64_t at) override;

 private:
  static constexpr int64_t kDaySeconds = 24 * 60 * 60;

  engine::SystemClock system_;
  int days_;
};
