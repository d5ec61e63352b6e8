#pragma once
#include <epoxy/gl.h>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera;

// Depth of the scene seen from the directional light, over a square that covers the first
// metres of the camera's view. The square moves in whole texels so shadow edges hold still
// while the camera turns and walks.
class ShadowMap {
 public:
  explicit ShadowMap(int size = 1024);
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // Fits the light's view to the camera and binds the depth target, cleared; the caller draws
  // the casters with lightViewProjection() and then calls End.
  void Begin(const Camera& camera, Vector3 lightDirection, float distance);
  void End() const;

  const Matrix4x4& lightViewProjection() const { return lightViewProjection_; }
  // World position to the map's texture coordinates and depth, all in 0..1.
  Matrix4x4 worldToShadow() const;
  void Bind() const { glBindTexture(GL_TEXTURE_2D, depth_); }
  int size() const { return size_; }

 private:
  int size_;
  GLuint depth_ = 0;
  GLuint framebuffer_ = 0;
  Matrix4x4 lightViewProjection_ = Matrix4x4::identity();
};

}  // namespace engine
