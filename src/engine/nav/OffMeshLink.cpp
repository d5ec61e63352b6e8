/*
 * Registers the component type with the engine's component registry.
 */
#include "engine/nav/OffMeshLink.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_COMPONENT(OffMeshLink)

}  // namespace engine
