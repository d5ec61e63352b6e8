#pragma once
#include "engine/core/Vector2.h"

namespace engine {

// Where the desktop's virtual fingers sit, as fractions of the screen from the bottom-left
// corner, so they land on the HUD's move stick and look area whatever the window size.
struct TouchLayout {
  Vector2 moveStickCenter{0.15f, 0.25f};
  // How far a held WASD key pushes the stick finger, in interface units: pixels of the
  // reference resolution that the interface's canvas scaler fits to the screen, so the push is
  // the same share of the HUD's stick at every window size.
  float moveStickOffset = 80.0f;
  Vector2 lookAreaCenter{0.75f, 0.5f};
};

}  // namespace engine
