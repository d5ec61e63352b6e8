#pragma once
#include <map>
#include <memory>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"

namespace engine {

class Mesh;

// What a view can see, for skipping draws that cannot reach the screen: the six planes of a
// view-projection matrix, tested against spheres around each mesh.
class ViewBounds {
 public:
  explicit ViewBounds(const Matrix4x4& viewProjection);

  // True unless the sphere lies wholly outside one of the planes.
  bool Sees(Vector3 centre, float radius) const;
  // The sphere around a mesh at a model matrix: centre at the model's origin, radius the
  // mesh's farthest vertex under the matrix's largest scale.
  static float RadiusOf(const std::shared_ptr<const Mesh>& mesh, const Matrix4x4& model);

 private:
  struct Plane {
    Vector3 normal;
    float distance = 0.0f;
  };
  Plane planes_[6];
};

}  // namespace engine
