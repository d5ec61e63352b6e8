/*
 * Registers the component by name and adds no behaviour of its own.
 */
#include "engine/anim/FullBodyBipedIK.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(engine::FullBodyBipedIK)
