#pragma once
#include "engine/core/EnumNames.h"

namespace Hx::AI {

// Where a state is in its life: made, entered, running, left.
enum class ActionExcuteState : int {
  INIT = 0,
  ENTER = 1,
  EXCUTE = 2,
  EXIT = 3,
};

ENGINE_ENUM_NAMES(ActionExcuteState, {{ActionExcuteState::INIT, "INIT"},
                                      {ActionExcuteState::ENTER, "ENTER"},
                                      {ActionExcuteState::EXCUTE, "EXCUTE"},
                                      {ActionExcuteState::EXIT, "EXIT"}})

}  // namespace Hx::AI
