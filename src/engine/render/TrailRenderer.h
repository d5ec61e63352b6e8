#pragma once
#include <deque>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

// A ribbon left behind by its moving transform: a point is laid after each frame where the
// transform has moved at least minVertexDistance since the last one, and points older than
// `time` seconds (game time) fade away.
class TrailRenderer : public Renderer {
 public:
  float time = 5.0f;
  float startWidth = 1.0f;
  float endWidth = 0.0f;
  float minVertexDistance = 0.1f;
  bool emitting = true;

  static void Describe(Fields& f);

  int positionCount() const { return static_cast<int>(points_.size()); }
  // Oldest first; out of range gives zero.
  Vector3 GetPosition(int index) const;
  std::vector<Vector3> GetPositions() const;
  void Clear() { points_.clear(); }

 protected:
  void LateUpdate() override;

 private:
  struct Point {
    Vector3 position;
    float laid;
  };

  std::deque<Point> points_;
};

}  // namespace engine
