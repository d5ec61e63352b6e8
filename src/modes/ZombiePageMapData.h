#pragma once
#include "modes/MapCardData.h"

namespace QM01 {

// One card of the zombie-map page; the entry named "Random" has no scene of its own.
struct ZombiePageMapData : MapCardData {};

}  // namespace QM01
