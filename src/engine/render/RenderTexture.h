#pragma once

namespace engine {

// A picture a camera draws into instead of the screen, shown by raw images on a canvas. Kept as
// data; the window makes and sizes the GPU side.
class RenderTexture {
 public:
  RenderTexture(int width_, int height_) : width(width_), height(height_) {}

  int width;
  int height;
};

}  // namespace engine
