#pragma once
#include <memory>
#include <string>

#include "engine/nav/NavMeshBuildInput.h"

class dtNavMesh;

namespace engine {

// Voxelises the input's triangles into one tile of walkable polygons (area 0, the walkable area)
// and adds its links.
class NavMeshBuilder {
 public:
  // nullptr when nothing walkable comes out or the input is empty; `error` then says why.
  static std::shared_ptr<dtNavMesh> Build(const NavMeshBuildInput& input, std::string& error);
};

}  // namespace engine
