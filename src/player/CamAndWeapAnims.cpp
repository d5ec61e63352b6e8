/*
 * Registers the component that holds the rig's animated offsets.
 */
#include "player/CamAndWeapAnims.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(CamAndWeapAnims)
