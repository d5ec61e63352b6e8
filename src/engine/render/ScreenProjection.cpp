#include "hud/ScreenProjection.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/Transform.h"

namespace QM05 {

// The same steps as the camera's, in the same order, so that the rounding is the same.
ScreenProjection::ScreenProjection(const engine::Camera& camera)
    : camera_(&camera),
      position_(camera.transform().position()),
      halfHeight_(camera.orthographic
                      ? camera.orthographicSize
                      : engine::Mathf::Tan(camera.fieldOfView * 0.5f * engine::Mathf::Deg2Rad)),
      aspect_(camera.aspect()),
      width_(camera.pixelWidth()),
      height_(camera.pixelHeight()),
      orthographic_(camera.orthographic) {
  const engine::Quaternion inverse = engine::Quaternion::Inverse(camera.transform().rotation());
  inverseTurn_ = engine::RotationMatrix::Of(inverse.x, inverse.y, inverse.z, inverse.w);
}

engine::Vector3 ScreenProjection::WorldToScreenPoint(engine::Vector3 world) const {
  const engine::Vector3 local = inverseTurn_ * (world - position_);
  const float scale = orthographic_ ? halfHeight_ : halfHeight_ * local.z;
  const float x = local.x / (scale * aspect_);
  const float y = local.y / scale;
  const engine::Vector3 viewport{(x + 1.0f) * 0.5f, (y + 1.0f) * 0.5f, local.z};
  return {viewport.x * width_, viewport.y * height_, viewport.z};
}

}  // namespace QM05
