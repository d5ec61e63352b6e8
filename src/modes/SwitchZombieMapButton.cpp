/*
 * Keeps a zombie-map card's page as a ZombiePanel and hands it back to MapCard as its owner.
 */
#include "modes/SwitchZombieMapButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "modes/ZombiePanel.h"

ENGINE_COMPONENT(QM01::SwitchZombieMapButton)

namespace QM01 {

MapPage* SwitchZombieMapButton::Owner() const { return zombiePanel.get(); }

void SwitchZombieMapButton::SetOwner(engine::Ref<MapPage> owner) {
  zombiePanel = engine::RefCast<ZombiePanel>(owner);
}

}  // namespace QM01
