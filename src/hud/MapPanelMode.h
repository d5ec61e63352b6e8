#pragma once
#include "profile/GameMode.h"

namespace QM05 {

// The game mode the menu's mode tab host stands for. It is kept down here, beside the camp
// selection that reads it, because the host itself lives in a library above this one.
class MapPanelMode {
 public:
  // PVE until something sets it.
  static ::GameMode& Current();
};

}  // namespace QM05
