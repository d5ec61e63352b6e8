/*
 * Registers RawImage as a component; its data and behaviour are in the header.
 */
#include "engine/ui/RawImage.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_COMPONENT(RawImage)

}  // namespace engine
