#pragma once
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "modes/MapCard.h"

namespace QM01 {

class ZombiePanel;

// One card of the zombie-map page: the map, its lock and whether it is the current one.
class SwitchZombieMapButton : public MapCard {
 public:
  engine::Ref<ZombiePanel> zombiePanel;

  static void Describe(engine::Fields& f) { MapCard::Describe(f); }

  MapPage* Owner() const override;

 protected:
  void SetOwner(engine::Ref<MapPage> owner) override;
};

}  // namespace QM01
