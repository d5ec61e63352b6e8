/*
 * Recomputes the navigation path to the target every frame and lays a flat, textured line over its
 * corners. Start sets the line's width, which LayLine later divides by, and LateUpdate refills
 * EnemyPath before LayLine reads it. When the path has no corners, the line keeps its last shape.
 */
#include "match/ArrowFindPath.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

ENGINE_COMPONENT(ArrowFindPath)

namespace {

constexpr float kLift = 0.1f;
// The line starts this far behind the path's start, so the arrow runs out from under the player.
constexpr float kLeadIn = 4.0f;
constexpr float kWidth = 0.5f;
constexpr float kScrollSpeed = 2.0f;

}  // namespace

void ArrowFindPath::Start() {
  if (!lineRenderer) return;
  // Turned 90 degrees about x, the object's z axis is vertical, so a line facing along it lies
  // flat.
  lineRenderer->transform().SetEulerAngles({90, 0, 0});
  lineRenderer->startWidth = kWidth;
  lineRenderer->endWidth = kWidth;
  lineRenderer->alignment = engine::LineAlignment::TransformZ;
  EnemyPath = engine::NavMeshPath();
}

void ArrowFindPath::LateUpdate() {
  if (!lineRenderer || !moveEndPoint) return;
  engine::NavMesh::CalculatePath(transform().position(), moveEndPoint->position(),
                                 engine::NavMesh::AllAreas, EnemyPath);
  if (EnemyPath.corners().empty()) return;
  LayLine();
}

void ArrowFindPath::LayLine() {
  const std::vector<engine::Vector3>& corners = EnemyPath.corners();
  const engine::Vector3 up{0, kLift, 0};
  std::vector<engine::Vector3> points;
  points.reserve(corners.size());
  float length = 0.0f;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    points.push_back(corners[i] + up);
    if (i > 0) length += engine::Vector3::Distance(corners[i - 1], corners[i]);
  }
  // A one-corner path has no direction to lead in from: it starts at its corner.
  if (corners.size() > 1) {
    // For corners (0, 0, 0) and (0, 0, 10) the first point becomes (0, 0.1, -4).
    points[0] = points[0] + (corners[0] - corners[1]).normalized() * kLeadIn;
  }
  lineRenderer->SetPositionCount(static_cast<int>(points.size()));
  lineRenderer->SetPositions(std::move(points));
  engine::Material& material = lineRenderer->material();
  const engine::Vector2 scale = material.mainTextureScale();
  // One repeat per line width keeps the texture in proportion at any length: 10 units of path at
  // width 0.5 give 20 repeats.
  material.SetMainTextureScale({length / lineRenderer->startWidth, scale.y});
  const engine::Vector2 offset = material.mainTextureOffset();
  material.SetMainTextureOffset({offset.x - kScrollSpeed * engine::Time::deltaTime(), offset.y});
}
