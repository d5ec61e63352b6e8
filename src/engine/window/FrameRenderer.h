#pragma once
#include "engine/window/CanvasRenderer.h"
#include "engine/window/SceneRenderer.h"

namespace engine {

// One frame on screen: the cameras' view, then the canvases over it; or opaque black when a
// caller asked for the screen to be cleared. Needs the window's GL context to be current.
class FrameRenderer {
 public:
  FrameRenderer() = default;

  void Render(int width, int height);
  int canvasDrawCalls() const { return canvas_.drawCalls(); }

 private:
  SceneRenderer scene_;
  CanvasRenderer canvas_;
};

}  // namespace engine
