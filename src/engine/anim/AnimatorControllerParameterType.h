/*
 * Decides which default a controller parameter reads and which condition modes may test it, and
 * gives each type its text in controller files.
 */
#pragma once
#include "engine/core/EnumNames.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

ENGINE_ENUM_NAMES(AnimatorControllerParameterType,
                  {{AnimatorControllerParameterType::Float, "Float"},
                   {AnimatorControllerParameterType::Int, "Int"},
                   {AnimatorControllerParameterType::Bool, "Bool"},
                   {AnimatorControllerParameterType::Trigger, "Trigger"}})

}  // namespace engine
