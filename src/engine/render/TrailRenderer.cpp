/*
 * Keeps the trail as a queue of timestamped positions: LateUpdate expires points at the front,
 * then may add one at the back, so the queue stays oldest first.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

ENGINE_COMPONENT(engine::TrailRenderer)

namespace engine {

void TrailRenderer::Describe(Fields& f) {
  Renderer::Describe(f);
  f("time", &TrailRenderer::time);
  f("startWidth", &TrailRenderer::startWidth);
  f("endWidth", &TrailRenderer::endWidth);
  f("minVertexDistance", &TrailRenderer::minVertexDistance);
  f("emitting", &TrailRenderer::emitting);
}

Vector3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vector3::zero();
  return points_[static_cast<std::size_t>(index)].position;
}

std::vector<Vector3> TrailRenderer::GetPositions() const {
  std::vector<Vector3> out;
  out.reserve(points_.size());
  for (const Point& p : points_) out.push_back(p.position);
  return out;
}

void TrailRenderer::LateUpdate() {
  const float now = Time::time();
  while (!points_.empty() && now - points_.front().laid > time) points_.pop_front();
  // Expiry has already run, so a trail that stops emitting still shrinks.
  if (!emitting) return;
  const Vector3 here = transform().position();
  // Distance is measured from the last laid point, so slow movement adds up: at 0.04 per frame in
  // a straight line and a minimum of 0.1, every third frame lays one.
  if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance) {
    points_.push_back({here, now});
  }
}

}  // namespace engine
