#pragma once
#include "engine/core/RotationMatrix.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"

namespace engine {

// A camera's projection of world points, worked out once for as many points as its camera and
// screen stay as they were (a frame's markers): its turn, view size and aspect are read once.
// The camera's own projections go through one made for the point.
class ScreenProjection {
 public:
  explicit ScreenProjection(const Camera& camera);

  const Camera& camera() const { return *camera_; }
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;

 private:
  const Camera* camera_;
  Vector3 position_;
  RotationMatrix inverseTurn_;
  float halfHeight_;
  float aspect_;
  int width_;
  int height_;
  bool orthographic_;
};

}  // namespace engine
