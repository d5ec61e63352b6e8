#include "engine/nav/NavSceneGeometry.h"

#include "engine/nav/OffMeshLink.h"
#include "engine/scene/Lifetime.h"

namespace engine {

namespace {

void AddLinks(NavMeshBuildInput& input) {
  for (const Ref<OffMeshLink>& link : FindObjectsOfType<OffMeshLink>()) {
    if (!link->enabled() || !link->startTransform || !link->endTransform) continue;
    input.AddLink(
        {link->startTransform->position(), link->endTransform->position(), link->biDirectional, 0});
  }
}

}  // namespace

NavMeshBuildInput NavSceneGeometry::Collect() {
  NavMeshBuildInput input;
  AddLinks(input);
  return input;
}

}  // namespace engine
