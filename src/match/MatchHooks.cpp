#include "match/MatchHooks.h"

// Wiring, not state: resets between tests leave it alone.
MatchHooks& MatchHooks::Current() {
  static MatchHooks hooks;
  return hooks;
}
