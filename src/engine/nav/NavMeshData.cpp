/*
 * Turns the stored grid parameters and tile bytes into a live Detour mesh, all or nothing: the
 * first tile refused drops the partly filled mesh and leaves only `error`.
 */
#include "engine/nav/NavMeshData.h"

#include <DetourAlloc.h>

#include <cstring>

namespace engine {

std::shared_ptr<dtNavMesh> NavMeshData::Instantiate(std::string& error) const {
  std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
  if (!mesh || dtStatusFailed(mesh->init(&params))) {
    error = "the mesh could not be set up";
    return nullptr;
  }
  for (const std::vector<unsigned char>& tile : tiles) {
    // The mesh keeps and frees its own aligned copy.
    auto* data = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
    if (!data) {
      error = "out of memory for a tile";
      return nullptr;
    }
    std::memcpy(data, tile.data(), tile.size());
    if (dtStatusFailed(
            mesh->addTile(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
      // The mesh takes ownership only when addTile succeeds, so a refused tile's copy must be
      // freed here.
      dtFree(data);
      error = "a tile could not be added";
      return nullptr;
    }
  }
  return mesh;
}

}  // namespace engine
