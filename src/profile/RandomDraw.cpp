/*
 * Sends each draw to the installed source, or to the engine's random stream while none is set.
 */
#include "profile/RandomDraw.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/core/StaticState.h"

namespace QM01 {
namespace {

RandomDraw::Source& installed() {
  static RandomDraw::Source source;
  // The comma expression makes the registration run once, on first use; the registered reset
  // empties the source, so draws fall back to the engine.
  static const bool registered = (engine::StaticState::Register([] { source = nullptr; }), true);
  (void)registered;
  return source;
}

}  // namespace

int RandomDraw::Range(int min, int maxExclusive) {
  const Source& source = installed();
  return source ? source(min, maxExclusive) : engine::Random::Range(min, maxExclusive);
}

void RandomDraw::Install(Source source) { installed() = std::move(source); }

}  // namespace QM01
