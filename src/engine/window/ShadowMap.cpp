/*
 * Renders depth from a directional light into a square texture, fitted anew to the camera at each
 * Begin. Begin encloses the near part of the view in a sphere, places the light's orthographic box
 * around it and sets the state for drawing casters. The matrix it stores serves both the caster
 * pass and, through worldToShadow, the later lookup, so that lookup must use the matrix of the
 * same Begin.
 */
#include "engine/window/ShadowMap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Casters behind the fitted square (roofs, tall walls) still need to reach the map.
constexpr float kCasterReach = 80.0f;

}  // namespace

ShadowMap::ShadowMap(int size) : size_(size) {
  glGenTextures(1, &depth_);
  glBindTexture(GL_TEXTURE_2D, depth_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // Beyond the fitted square everything reads as lit.
  const float farthest[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
  glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, farthest);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  // The framebuffer has no colour attachment, so colour drawing and reading are turned off to keep
  // it complete.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &depth_);
}

void ShadowMap::Begin(const Camera& camera, Vector3 lightDirection, float distance) {
  const Transform& t = camera.transform();
  // The sphere around the slice of the view from the camera to `distance`.
  const float tanHalf = Mathf::Tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
  const float farHalfHeight = camera.orthographic ? camera.orthographicSize : tanHalf * distance;
  const float farHalfWidth = farHalfHeight * camera.aspect();
  const float farCorner = std::sqrt(farHalfWidth * farHalfWidth + farHalfHeight * farHalfHeight);
  // The centre lies on the view axis, equally far from the camera and the far corners. With
  // distance 40 and farCorner 20 it is 2000 / 80 = 25 along, and the radius is also 25. A wide
  // view would push it past the far plane, so it is capped there: farCorner 50 gives 40 along and
  // radius 50.
  const float along =
      std::min(distance, (distance * distance + farCorner * farCorner) / (2.0f * distance));
  const float radius =
      std::max(std::sqrt((distance - along) * (distance - along) + farCorner * farCorner), along);
  Vector3 centre = t.position() + t.forward() * along;

  // An up vector nearly parallel to the light would leave the rotation undefined, so a steep light
  // uses forward instead.
  const Quaternion facing = Quaternion::LookRotation(
      lightDirection, std::abs(lightDirection.y) > 0.99f ? Vector3::forward() : Vector3::up());
  // Snap the centre to whole texels in the light's plane.
  const float texel = 2.0f * radius / static_cast<float>(size_);
  Vector3 local = Quaternion::Inverse(facing) * centre;
  local.x = std::floor(local.x / texel) * texel;
  local.y = std::floor(local.y / texel) * texel;
  centre = facing * local;

  const Vector3 eye = centre - lightDirection * (radius + kCasterReach);
  // The transform looks along +z while OpenGL's view space looks along -z, hence the flip.
  const Matrix4x4 view =
      Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * Matrix4x4::TRS(eye, facing, Vector3::one()).inverse();
  // The eye sits radius + kCasterReach before the centre, so the far plane at 2 * radius +
  // kCasterReach just touches the far side of the sphere.
  const Matrix4x4 projection =
      Matrix4x4::Ortho(-radius, radius, -radius, radius, 0.1f, 2.0f * radius + kCasterReach);
  lightViewProjection_ = projection * view;

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  // The depth mask also governs glClear, so writes must be on before clearing.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes stored depths slightly away from the light, so lit surfaces do not shadow themselves.
  glPolygonOffset(2.0f, 4.0f);
}

// Leaves the shadow framebuffer and viewport bound; the next pass must set its own.
void ShadowMap::End() const { glDisable(GL_POLYGON_OFFSET_FILL); }

Matrix4x4 ShadowMap::worldToShadow() const {
  // Halves, then shifts: clip coordinate -1 becomes 0 and 1 becomes 1.
  const Matrix4x4 bias =
      Matrix4x4::Translate({0.5f, 0.5f, 0.5f}) * Matrix4x4::Scale({0.5f, 0.5f, 0.5f});
  return bias * lightViewProjection_;
}

}  // namespace engine
