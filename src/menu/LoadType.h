#pragma once
#include "engine/core/EnumNames.h"

namespace QM01 {

// What the loading screens are asked to do; every sender asks for a scene load.
enum class LoadType : int { StartGame = 0, LoadScene = 1 };

ENGINE_ENUM_NAMES(LoadType,
                  {{LoadType::StartGame, "StartGame"}, {LoadType::LoadScene, "LoadScene"}})

}  // namespace QM01
