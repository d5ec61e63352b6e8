/*
 * Registers the cleaning data as a component and adds no behaviour.
 */
#include "npc/NavMeshCleaner.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(NavMeshCleaner)
