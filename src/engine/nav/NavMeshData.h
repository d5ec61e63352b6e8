#pragma once
#include <DetourNavMesh.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A built mesh as plain bytes: the tile grid and each tile's data, as the builder makes them and
// the bake files store them.
class NavMeshData {
 public:
  dtNavMeshParams params{};
  std::vector<std::vector<unsigned char>> tiles;

  // A mesh holding every tile; nullptr with `error` when the library refuses one.
  std::shared_ptr<dtNavMesh> Instantiate(std::string& error) const;
};

}  // namespace engine
