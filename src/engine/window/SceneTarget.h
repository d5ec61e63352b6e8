#pragma once
#include <epoxy/gl.h>

#include "engine/window/GlProgram.h"

namespace engine {

// A colour and depth target for the 3D view, a share of the screen's size on each axis, drawn
// and then stretched onto the window's framebuffer with linear filtering, so its edges come out
// soft. The interface is drawn after it at the screen's full size. This is the phone way of
// smoothing: multisampling shaded every pixel four times on the software renderer, while a
// 0.8 scale shades about two thirds of the pixels once. The stretch is one textured rectangle of
// two triangles with a bare texture read, over a window without depth: the software renderer
// runs that as its fixed-point rectangle path, several times cheaper than a filtered blit.
class SceneTarget {
 public:
  static constexpr float kDefaultScale = 0.8f;

  explicit SceneTarget(float scale = kDefaultScale);
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  // Binds the target, remade when the screen's size changed.
  void Begin(int screenWidth, int screenHeight);
  // Stretches the picture onto the window's framebuffer and binds that.
  void Resolve() const;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void Release();

  GlProgram stretch_;
  GLuint emptyArray_ = 0;
  float scale_;
  int screenWidth_ = 0;
  int screenHeight_ = 0;
  int width_ = 0;
  int height_ = 0;
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;  // a texture, read by the stretch
  GLuint depth_ = 0;
};

}  // namespace engine
