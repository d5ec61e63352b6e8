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
  scene_.Draw(width, height);
  canvas_.Draw(width, height);
}

}  // namespace engine
