/*
 * Registers the horizontal group as a component; its base does the layout.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_COMPONENT(HorizontalLayoutGroup)

}  // namespace engine
