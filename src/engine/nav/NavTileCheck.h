#pragma once
#include <DetourNavMesh.h>

#include <cstddef>
#include <string>

namespace engine {

// Checks tile bytes read from a file before the navigation library sees them: it trusts every
// count and index in a tile, so one bad byte would make it read or write out of bounds.
class NavTileCheck {
 public:
  // Empty when the tile is sound for a mesh of `params`, else what is wrong with it.
  static std::string Fault(const unsigned char* data, std::size_t size,
                           const dtNavMeshParams& params);
};

}  // namespace engine
