/*
 * Registers RectMask as a component; the clipping arithmetic is in the header.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_COMPONENT(RectMask)

}  // namespace engine
