/*
 * Registers the zombie player page as a component, so it can be attached by the engine.
 */
#include "modes/ZombieSettleMentPlayerInfo.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(QM01::ZombieSettleMentPlayerInfo)
