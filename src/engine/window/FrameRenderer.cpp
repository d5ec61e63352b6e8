#include "engine/window/FrameRenderer.h"

#include <epoxy/gl.h>

#include "engine/window/ScreenClear.h"

namespace engine {

void FrameRenderer::Render(int width, int height) {
  if (ScreenClear::TakeRequest()) {
    glViewport(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  // The interface is laid out while the driver draws the 3D view on its threads.
  scene_.Queue(width, height);
  canvas_.Prepare(width, height);
  scene_.Resolve(width, height);
  canvas_.Submit();
}

}  // namespace engine
