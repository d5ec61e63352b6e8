/*
 * Registers SettlementData with the engine's component registry through ENGINE_COMPONENT.
 */
#include "hud/SettlementData.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(QM05::SettlementData)
