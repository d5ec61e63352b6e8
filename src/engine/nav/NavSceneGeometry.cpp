/*
 * Gathers the world triangles of stationary colliders and the end points of links into one build
 * input, read afresh from the scene on each call, with no state kept between calls.
 */
#include "engine/nav/NavSceneGeometry.h"

#include "engine/nav/NavMesh.h"
#include "engine/nav/OffMeshLink.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Lifetime.h"

namespace engine {

namespace {

// Scenery only: triggers cannot be stood on and bodies move away.
void AddColliders(NavMeshBuildInput& input) {
  std::vector<Vector3> soup;
  for (const Ref<Collider>& collider : FindObjectsOfType<Collider>()) {
    if (!collider->enabled() || collider->isTrigger || collider->attachedRigidbody()) continue;
    collider->AppendWorldTriangles(soup);
  }
  // All colliders share one soup, which is added once, even when none passed the test.
  input.AddTriangleSoup(soup);
}

void AddLinks(NavMeshBuildInput& input) {
  for (const Ref<OffMeshLink>& link : FindObjectsOfType<OffMeshLink>()) {
    // A link lacking either end is skipped, since both positions are read through these
    // transforms.
    if (!link->enabled() || !link->startTransform || !link->endTransform) continue;
    input.AddLink({link->startTransform->position(), link->endTransform->position(),
                   link->biDirectional, NavMesh::WalkableArea});
  }
}

}  // namespace

NavMeshBuildInput NavSceneGeometry::Collect() {
  NavMeshBuildInput input;
  AddColliders(input);
  AddLinks(input);
  return input;
}

}  // namespace engine
