#pragma once
#include <epoxy/gl.h>

namespace engine {

// A multisampled colour and depth target the size of the screen: the 3D view is drawn into it
// and resolved onto the window's framebuffer, which smooths the edges of every polygon.
class SceneTarget {
 public:
  explicit SceneTarget(int samples = 4);
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  // Binds the target, remade when the screen's size changed.
  void Begin(int width, int height);
  // Resolves the picture onto the window's framebuffer and binds that.
  void Resolve() const;
  int samples() const { return samples_; }

 private:
  void Release();

  int samples_;
  int width_ = 0;
  int height_ = 0;
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
};

}  // namespace engine
