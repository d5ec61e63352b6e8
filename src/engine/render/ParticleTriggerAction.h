#pragma once
#include "engine/core/EnumNames.h"

namespace engine {

// What happens to a particle inside one of the trigger module's colliders.
enum class ParticleTriggerAction { Ignore, Kill };

ENGINE_ENUM_NAMES(ParticleTriggerAction, {{ParticleTriggerAction::Ignore, "Ignore"},
                                          {ParticleTriggerAction::Kill, "Kill"}})

}  // namespace engine
