#pragma once
#include "engine/core/EnumNames.h"

namespace engine {

// How a curve reads before its first key or after its last.
enum class CurveWrap { Clamp, Loop, PingPong };

ENGINE_ENUM_NAMES(CurveWrap, {{CurveWrap::Clamp, "Clamp"},
                              {CurveWrap::Loop, "Loop"},
                              {CurveWrap::PingPong, "PingPong"}})

}  // namespace engine
