#pragma once
#include "engine/core/RotationMatrix.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"

namespace QM05 {

// A camera's projection of world points to screen pixels, worked out once for a frame's markers:
// the camera works out its turn, view size and aspect again for every point it projects. Gives
// the very bits engine::Camera::WorldToScreenPoint gives while the camera stays as it was.
class ScreenProjection {
 public:
  explicit ScreenProjection(const engine::Camera& camera);

  const engine::Camera& camera() const { return *camera_; }
  engine::Vector3 WorldToScreenPoint(engine::Vector3 world) const;

 private:
  const engine::Camera* camera_;
  engine::Vector3 position_;
  engine::RotationMatrix inverseTurn_;
  float halfHeight_;
  float aspect_;
  int width_;
  int height_;
  bool orthographic_;
};

}  // namespace QM05
