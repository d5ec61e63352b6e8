#pragma once
#include "engine/core/EnumNames.h"

namespace engine {

// How far a computed path gets: to the target, to the reachable point nearest to it, or nowhere.
enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

ENGINE_ENUM_NAMES(NavMeshPathStatus, {{NavMeshPathStatus::PathComplete, "PathComplete"},
                                      {NavMeshPathStatus::PathPartial, "PathPartial"},
                                      {NavMeshPathStatus::PathInvalid, "PathInvalid"}})

}  // namespace engine
