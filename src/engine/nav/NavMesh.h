#pragma once
#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshBuildInput.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

// Queries on the navigation mesh of the loaded scene. Area masks hold one bit per area: area 0,
// the walkable surface, is mask 1; links are walkable too.
class NavMesh {
 public:
  static constexpr int AllAreas = -1;
  static constexpr int WalkableArea = 0;

  // The mesh point nearest to `sourcePosition` within `maxDistance` (straight-line) on the areas
  // of `areaMask`. Without one: false, `hit.hit` false and an infinite position and distance.
  static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance,
                             int areaMask);
  // A path over the areas of `areaMask`; true for a complete or partial one. Both ends must lie
  // near the mesh, else the path is invalid with no corners.
  static bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask,
                            NavMeshPath& path);

  // Scene loads build the mesh on their own; these let tools and tests build or drop one.
  static bool Build(const NavMeshBuildInput& input);
  static bool BuildFromScene();
  static void Clear();
  static bool isBuilt();
};

}  // namespace engine
