/*
 * Projects world points with camera values captured at construction, so later changes to the
 * camera do not show. Screen points are viewport points scaled by the pixel size.
 */
#include "engine/render/ScreenProjection.h"

#include "engine/core/Quaternion.h"
#include "engine/scene/Transform.h"

namespace engine {

ScreenProjection::ScreenProjection(const Camera& camera)
    : camera_(&camera),
      position_(camera.transform().position()),
      halfHeight_(camera.halfHeight()),
      aspect_(camera.aspect()),
      width_(camera.pixelWidth()),
      height_(camera.pixelHeight()),
      orthographic_(camera.orthographic) {
  const Quaternion inverse = Quaternion::Inverse(camera.transform().rotation());
  inverseTurn_ = RotationMatrix::Of(inverse.x, inverse.y, inverse.z, inverse.w);
}

Vector3 ScreenProjection::WorldToViewportPoint(Vector3 world) const {
  const Vector3 local = inverseTurn_ * (world - position_);
  // In perspective the visible half height grows with depth: a half height of 0.5 at depth 10
  // gives a scale of 5, so a local y of 2.5 lands at viewport 0.75.
  const float scale = orthographic_ ? halfHeight_ : halfHeight_ * local.z;
  const float x = local.x / (scale * aspect_);
  const float y = local.y / scale;
  return {(x + 1.0f) * 0.5f, (y + 1.0f) * 0.5f, local.z};
}

Vector3 ScreenProjection::WorldToScreenPoint(Vector3 world) const {
  const Vector3 viewport = WorldToViewportPoint(world);
  return {viewport.x * width_, viewport.y * height_, viewport.z};
}

}  // namespace engine
