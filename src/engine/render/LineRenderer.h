#pragma once
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/render/LineAlignment.h"
#include "engine/render/LineTextureMode.h"
#include "engine/render/Renderer.h"

namespace engine {

// A polyline drawn as a strip whose width runs from startWidth to endWidth.
class LineRenderer : public Renderer {
 public:
  std::vector<Vector3> positions;
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  bool useWorldSpace = true;  // else the positions are in the transform's local space
  LineAlignment alignment = LineAlignment::View;
  LineTextureMode textureMode = LineTextureMode::Stretch;

  static void Describe(Fields& f);

  int positionCount() const { return static_cast<int>(positions.size()); }
  // Keeps the first points; new ones start at zero. A negative count empties the line.
  void SetPositionCount(int count);
  // An index outside the line is logged as an error and changes nothing.
  void SetPosition(int index, Vector3 position);
  // Out of range gives zero.
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
};

}  // namespace engine
