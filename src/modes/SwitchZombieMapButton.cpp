#include "modes/SwitchZombieMapButton.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(QM01::SwitchZombieMapButton)
