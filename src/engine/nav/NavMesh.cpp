/*
 * Answers nearest-point and path queries on the navigation mesh and hands building and clearing on
 * to NavWorld. It keeps no state of its own: each call goes to the object NavWorld::Get() returns.
 * A path query snaps both ends to the mesh, finds the strip of polygons between them, then pulls
 * that strip into corner points.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMeshQuery.h>

#include "engine/core/Mathf.h"
#include "engine/nav/DetourVector.h"
#include "engine/nav/NavWorld.h"

namespace engine {

namespace {

// Room for a path from corner to corner of a large map.
constexpr int kMaxPathPolygons = 1024;
constexpr int kMaxCorners = 1024;

}  // namespace

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance,
                             int areaMask) {
  hit = {};
  hit.position = {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
  hit.distance = Mathf::Infinity;
  // Written as a negation so that a NaN distance is refused along with a negative one.
  if (!(maxDistance >= 0)) return false;
  NavWorld& world = NavWorld::Get();
  dtPolyRef ref = 0;
  Vector3 nearest;
  if (!world.FindNearest(sourcePosition, {maxDistance, maxDistance, maxDistance}, areaMask, ref,
                         nearest)) {
    return false;
  }
  const float distance = Vector3::Distance(nearest, sourcePosition);
  // The search takes one extent per axis, which reaches further diagonally: with maxDistance 1, a
  // point 0.9 away on each axis is 1.56 away in all and is refused here.
  if (distance > maxDistance) return false;
  const dtPoly* poly = nullptr;
  const dtMeshTile* tile = nullptr;
  world.mesh()->getTileAndPolyByRef(ref, &tile, &poly);
  hit.position = nearest;
  hit.normal = Vector3::up();
  hit.distance = distance;
  hit.mask = poly ? 1 << poly->getArea() : 0;
  hit.hit = true;
  return true;
}

bool NavMesh::CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask,
                            NavMeshPath& path) {
  path.ClearCorners();
  NavWorld& world = NavWorld::Get();
  dtPolyRef startRef = 0, endRef = 0;
  Vector3 start, end;
  if (!world.FindNearest(sourcePosition, NavWorld::kNearMeshExtents, areaMask, startRef, start) ||
      !world.FindNearest(targetPosition, NavWorld::kNearMeshExtents, areaMask, endRef, end)) {
    return false;
  }
  const dtQueryFilter filter = NavWorld::Filter(areaMask);
  dtNavMeshQuery& query = world.query();
  const DetourVector from(start);
  DetourVector to(end);
  dtPolyRef polys[kMaxPathPolygons];
  int polyCount = 0;
  query.findPath(startRef, endRef, from.v, to.v, &filter, polys, &polyCount, kMaxPathPolygons);
  if (polyCount == 0) return false;
  // A last polygon other than endRef means the target cannot be reached or the path outgrew the
  // buffer. The target then moves to the nearest point of that last polygon, so that the corners
  // end inside the strip.
  const bool complete = polys[polyCount - 1] == endRef;
  if (!complete) query.closestPointOnPoly(polys[polyCount - 1], to.v, to.v, nullptr);

  float corners[kMaxCorners * 3];
  int cornerCount = 0;
  query.findStraightPath(from.v, to.v, polys, polyCount, corners, nullptr, nullptr, &cornerCount,
                         kMaxCorners);
  for (int i = 0; i < cornerCount; ++i)
    path.corners_.push_back(DetourVector::ToVector3(corners + i * 3));
  path.status_ = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
  return true;
}

bool NavMesh::Build(const NavMeshBuildInput& input) { return NavWorld::Get().Build(input); }

bool NavMesh::BuildFromScene() { return NavWorld::Get().BuildFromScene(); }

void NavMesh::Clear() { NavWorld::Get().Clear(); }

bool NavMesh::isBuilt() { return NavWorld::Get().hasMesh(); }

}  // namespace engine
