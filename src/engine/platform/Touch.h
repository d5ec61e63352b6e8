#pragma once
#include "engine/core/EnumNames.h"
#include "engine/core/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

ENGINE_ENUM_NAMES(TouchPhase, {{TouchPhase::Began, "Began"},
                               {TouchPhase::Moved, "Moved"},
                               {TouchPhase::Stationary, "Stationary"},
                               {TouchPhase::Ended, "Ended"},
                               {TouchPhase::Canceled, "Canceled"}})

// One finger on the screen in one frame, in screen pixels from the bottom-left corner.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;
  // Movement since the finger's previous frame; zero when it began.
  Vector2 deltaPosition;
};

}  // namespace engine
