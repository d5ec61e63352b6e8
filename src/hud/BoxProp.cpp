/*
 * Registers BoxProp with the engine's component registry, and nothing else.
 */
#include "hud/BoxProp.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(QM05::BoxProp)
