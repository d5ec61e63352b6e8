#pragma once
#include "engine/nav/NavMeshBuildInput.h"

namespace engine {

// What the mesh of the loaded scenes is built from: the solid colliders of active objects and
// the scene's enabled jump links.
class NavSceneGeometry {
 public:
  static NavMeshBuildInput Collect();
};

}  // namespace engine
