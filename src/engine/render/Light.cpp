/*
 * Registers Light as a component; its behaviour is all in the header.
 */
#include "engine/render/Light.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(engine::Light)
