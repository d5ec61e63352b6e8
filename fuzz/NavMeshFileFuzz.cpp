// A baked navigation mesh file of any content: read as a scene load reads it, then, when it passes
// the checks, made into a mesh and searched.
#include <DetourNavMeshQuery.h>

#include <cstring>

#include "FuzzRuntime.h"
#include "engine/nav/NavMeshFile.h"

namespace {

// The stamp is taken from the input itself, so the fuzzer reaches the tiles without having to
// find a hash.
engine::NavMeshStamp StampOf(const std::uint8_t* data, std::size_t size) {
  engine::NavMeshStamp stamp;
  if (size >= 28) {
    std::memcpy(&stamp.geometryHash, data + 12, 8);
    std::memcpy(&stamp.settingsHash, data + 20, 8);
  }
  return stamp;
}

void Search(const dtNavMesh& mesh) {
  dtNavMeshQuery* query = dtAllocNavMeshQuery();
  if (query && dtStatusSucceed(query->init(&mesh, 256))) {
    const dtQueryFilter filter;
    const float center[3] = {0, 0, 0}, extents[3] = {50, 50, 50};
    dtPolyRef start = 0, end = 0;
    float from[3], to[3];
    const float far[3] = {20, 0, 20};
    query->findNearestPoly(center, extents, &filter, &start, from);
    query->findNearestPoly(far, extents, &filter, &end, to);
    if (start && end) {
      dtPolyRef path[64];
      int count = 0;
      query->findPath(start, end, from, to, &filter, path, &count, 64);
      float corners[64 * 3];
      int cornerCount = 0;
      query->findStraightPath(from, to, path, count, corners, nullptr, nullptr, &cornerCount, 64);
    }
  }
  dtFreeNavMeshQuery(query);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::BeginInput();
  std::string error;
  if (auto mesh = engine::NavMeshFile::Parse(data, size, StampOf(data, size), error)) {
    if (auto built = mesh->Instantiate(error)) Search(*built);
  }
  fuzz::EndInput();
  return 0;
}
