#include "engine/window/ViewBounds.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"

namespace engine {

ViewBounds::ViewBounds(const Matrix4x4& m) {
  // Each plane is the last row of the matrix plus or minus one of the others.
  for (int i = 0; i < 6; ++i) {
    const int row = i / 2;
    const float sign = i % 2 == 0 ? 1.0f : -1.0f;
    const Vector3 n{m(3, 0) + sign * m(row, 0), m(3, 1) + sign * m(row, 1),
                    m(3, 2) + sign * m(row, 2)};
    const float d = m(3, 3) + sign * m(row, 3);
    const float length = std::max(n.magnitude(), 1e-6f);
    planes_[i] = {n * (1.0f / length), d / length};
  }
}

bool ViewBounds::Sees(Vector3 centre, float radius) const {
  for (const Plane& p : planes_) {
    if (Vector3::Dot(p.normal, centre) + p.distance < -radius) return false;
  }
  return true;
}

float ViewBounds::RadiusOf(const std::shared_ptr<const Mesh>& mesh, const Matrix4x4& model) {
  // Primitive meshes are few and shared; their extents are measured once.
  static std::map<const Mesh*, float> extents;
  float& extent = extents[mesh.get()];
  if (extent == 0.0f) {
    for (const Vector3& v : mesh->vertices) extent = std::max(extent, v.magnitude());
  }
  float scale = 0.0f;
  for (int c = 0; c < 3; ++c) {
    scale = std::max(scale, std::sqrt(model(0, c) * model(0, c) + model(1, c) * model(1, c) +
                                      model(2, c) * model(2, c)));
  }
  return extent * scale;
}

}  // namespace engine
