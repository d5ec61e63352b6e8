/*
 * Registers the medkit tile with the engine's component registry.
 */
#include "hud/ImgAdBloodPack.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(QM05::ImgAdBloodPack)
