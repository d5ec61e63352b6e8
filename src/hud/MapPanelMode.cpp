/*
 * Keeps one process-wide game mode that callers change through the returned reference; the first
 * call also registers its reset to PVE.
 */
#include "hud/MapPanelMode.h"

#include "engine/core/StaticState.h"

namespace QM05 {

::GameMode& MapPanelMode::Current() {
  static ::GameMode mode = ::GameMode::PVE;
  static const bool registered = [] {
    engine::StaticState::Register([] { mode = ::GameMode::PVE; });
    return true;
  }();
  (void)registered;
  return mode;
}

}  // namespace QM05
