/*
 * Shifts the current time by days_ times 86400 seconds; the offset query passes through unshifted.
 */
#include "ShiftedClock.h"

int64_t ShiftedClock::NowUnixSeconds() { return system_.NowUnixSeconds() + days_ * kDaySeconds; }

int ShiftedClock::UtcOffsetSeconds(int64_t at) { return system_.UtcOffsetSeconds(at); }
