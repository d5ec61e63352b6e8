#pragma once
#include "engine/core/EnumNames.h"

namespace engine {

// What a clip player does at the end of a clip: Once stops and rewinds, Loop and PingPong go
// on, ClampForever holds the last frame while it keeps playing.
enum class WrapMode { Once, Loop, PingPong, ClampForever };

ENGINE_ENUM_NAMES(WrapMode, {{WrapMode::Once, "Once"},
                             {WrapMode::Loop, "Loop"},
                             {WrapMode::PingPong, "PingPong"},
                             {WrapMode::ClampForever, "ClampForever"}})

}  // namespace engine
