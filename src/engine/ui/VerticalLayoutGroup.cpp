/*
 * Registers the vertical layout group as an engine component.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_COMPONENT(VerticalLayoutGroup)

}  // namespace engine
