#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/nav/NavMeshBuildInput.h"
#include "engine/nav/NavMeshData.h"

class dtNavMesh;

namespace engine {

// Voxelises the input's triangles into walkable polygons (area 0, the walkable area) and adds its
// links. A scene up to kMaxSingleTileWidth across is one tile; a wider one is cut into square
// tiles of kTileWidth, so a large map keeps the cell size of a small one.
class NavMeshBuilder {
 public:
  static constexpr float kTileWidth = 48.0f;
  static constexpr int kMaxSingleTileCells = 512;

  // nullptr when nothing walkable comes out or the input is empty; `error` then says why.
  static std::shared_ptr<dtNavMesh> Build(const NavMeshBuildInput& input, std::string& error);
  // The same mesh as bytes, for a bake file.
  static std::optional<NavMeshData> Bake(const NavMeshBuildInput& input, std::string& error);
  // Changes whenever the settings or the way the builder uses them change, so old bakes go stale.
  static std::uint64_t SettingsHash(const NavMeshBuildSettings& settings);
};

}  // namespace engine
