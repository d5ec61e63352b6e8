#pragma once
#include "engine/scene/Fields.h"
#include "modes/MapCard.h"

namespace QM01 {

// One card of the zombie-map page: the map, its lock and whether it is the current one.
class SwitchZombieMapButton : public MapCard {
 public:
  static void Describe(engine::Fields& f) { MapCard::Describe(f); }
};

}  // namespace QM01
