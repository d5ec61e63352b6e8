/*
 * Registers the grenade tile with the engine's component registry.
 */
#include "hud/ImgAdGrenade.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(QM05::ImgAdGrenade)
