/*
 * Registers the component whose listener names PanelManager binds to panel methods.
 */
#include "engine/ui/PanelListeners.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_COMPONENT(PanelListeners)

}  // namespace engine
