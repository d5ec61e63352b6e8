/*
 * Describes a line's fields and gives bounds-checked access to its points. The point list alone
 * defines the line's length, so SetPositionCount has to make room before SetPosition can fill it.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(engine::LineRenderer)

namespace engine {

void LineRenderer::Describe(Fields& f) {
  // The inherited renderer fields are described too, ahead of the line's own.
  Renderer::Describe(f);
  f("positions", &LineRenderer::positions);
  f("startWidth", &LineRenderer::startWidth);
  f("endWidth", &LineRenderer::endWidth);
  f("useWorldSpace", &LineRenderer::useWorldSpace);
  f("alignment", &LineRenderer::alignment);
  f("textureMode", &LineRenderer::textureMode);
}

void LineRenderer::SetPositionCount(int count) {
  // The clamp comes before the cast, since -1 as a size_t would ask for an enormous list.
  positions.resize(static_cast<std::size_t>(std::max(count, 0)), Vector3::zero());
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) {
    Log::Error("line " + name() + ": no point " + std::to_string(index) + " among " +
               std::to_string(positionCount()));
    return;
  }
  positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  // Unlike SetPosition this logs nothing, so a caller can't tell a missing point from one at zero.
  if (index < 0 || index >= positionCount()) return Vector3::zero();
  return positions[static_cast<std::size_t>(index)];
}

}  // namespace engine
