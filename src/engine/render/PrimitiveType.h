/*
 * Lists the shapes a primitive mesh can have and pairs each with the text that names it.
 */
#pragma once
#include "engine/core/EnumNames.h"

namespace engine {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

// A new enumerator needs its own pair here to have a name.
ENGINE_ENUM_NAMES(PrimitiveType, {{PrimitiveType::Sphere, "Sphere"},
                                  {PrimitiveType::Capsule, "Capsule"},
                                  {PrimitiveType::Cylinder, "Cylinder"},
                                  {PrimitiveType::Cube, "Cube"},
                                  {PrimitiveType::Plane, "Plane"},
                                  {PrimitiveType::Quad, "Quad"}})

}  // namespace engine
