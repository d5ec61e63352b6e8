/*
 * Registers the probe panel, so that layouts can name its type.
 */
#include "menu/MenuTest.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(ProbePanel)
