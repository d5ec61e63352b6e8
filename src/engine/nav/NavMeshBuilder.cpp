#include "engine/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

template <class T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

using Heightfield = Owned<rcHeightfield, rcFreeHeightField>;
using CompactHeightfield = Owned<rcCompactHeightfield, rcFreeCompactHeightfield>;
using ContourSet = Owned<rcContourSet, rcFreeContourSet>;
using PolyMesh = Owned<rcPolyMesh, rcFreePolyMesh>;
using PolyMeshDetail = Owned<rcPolyMeshDetail, rcFreePolyMeshDetail>;

// Voxel counts are rounded so that a size that is a whole number of cells stays that number.
int CellsUp(float length, float cell) { return static_cast<int>(std::ceil(length / cell - 1e-3f)); }
int CellsDown(float length, float cell) {
  return static_cast<int>(std::floor(length / cell + 1e-3f));
}

// One tile holds the whole mesh, so a large scene gets coarser cells instead of a grid too big to
// allocate.
constexpr float kMaxCellsPerSide = 512.0f;

rcConfig MakeConfig(const NavMeshBuildInput& input) {
  const NavMeshBuildSettings& s = input.settings;
  rcConfig cfg{};
  rcCalcBounds(input.vertices().data(), input.vertexCount(), cfg.bmin, cfg.bmax);
  // Room above the highest surface for the agent's clearance.
  cfg.bmax[1] += s.agentHeight;
  const float widest = std::max(cfg.bmax[0] - cfg.bmin[0], cfg.bmax[2] - cfg.bmin[2]);
  cfg.cs = std::max(s.cellSize, widest / kMaxCellsPerSide);
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentSlope;
  cfg.walkableHeight = CellsUp(s.agentHeight, cfg.ch);
  cfg.walkableClimb = CellsDown(s.agentClimb, cfg.ch);
  cfg.walkableRadius = CellsUp(s.agentRadius, cfg.cs);
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 4 * 4;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6.0f;
  cfg.detailSampleMaxError = cfg.ch;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  return cfg;
}

struct Voxels {
  CompactHeightfield field;
  std::string error;
};

Voxels Voxelise(rcContext& ctx, const NavMeshBuildInput& input, const rcConfig& cfg) {
  Heightfield solid(rcAllocHeightfield());
  if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs,
                           cfg.ch)) {
    return {nullptr, "the voxel grid could not be made"};
  }
  std::vector<unsigned char> areas(input.triangleCount(), RC_NULL_AREA);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, input.vertices().data(),
                          input.vertexCount(), input.triangles().data(), input.triangleCount(),
                          areas.data());
  if (!rcRasterizeTriangles(&ctx, input.vertices().data(), input.vertexCount(),
                            input.triangles().data(), areas.data(), input.triangleCount(), *solid,
                            cfg.walkableClimb)) {
    return {nullptr, "the triangles could not be voxelised"};
  }
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  CompactHeightfield field(rcAllocCompactHeightfield());
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *field) ||
      !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *field) ||
      !rcBuildDistanceField(&ctx, *field) ||
      !rcBuildRegions(&ctx, *field, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
    return {nullptr, "the walkable regions could not be found"};
  }
  return {std::move(field), {}};
}

struct Links {
  std::vector<float> verts, radii;
  std::vector<unsigned short> flags;
  std::vector<unsigned char> areas, dirs;
  std::vector<unsigned int> ids;
};

Links GatherLinks(const NavMeshBuildInput& input) {
  Links links;
  unsigned int id = 0;
  for (const NavLinkInput& link : input.links()) {
    links.verts.insert(links.verts.end(), {link.start.x, link.start.y, link.start.z, link.end.x,
                                           link.end.y, link.end.z});
    links.radii.push_back(input.settings.agentRadius);
    links.flags.push_back(static_cast<unsigned short>(1u << link.area));
    links.areas.push_back(static_cast<unsigned char>(link.area));
    links.dirs.push_back(link.biDirectional ? DT_OFFMESH_CON_BIDIR : 0);
    links.ids.push_back(id++);
  }
  return links;
}

}  // namespace

std::shared_ptr<dtNavMesh> NavMeshBuilder::Build(const NavMeshBuildInput& input,
                                                 std::string& error) {
  if (input.empty()) {
    error = "no walkable geometry";
    return nullptr;
  }
  const NavMeshBuildSettings& s = input.settings;
  if (s.cellSize <= 0 || s.cellHeight <= 0 || s.agentHeight <= 0 || s.agentRadius < 0) {
    error = "cell and agent sizes must be positive";
    return nullptr;
  }
  for (const NavLinkInput& link : input.links()) {
    if (link.area < 0 || link.area > 15) {
      error = "link areas are 0 to 15";
      return nullptr;
    }
  }
  rcContext ctx(false);
  const rcConfig cfg = MakeConfig(input);
  Voxels voxels = Voxelise(ctx, input, cfg);
  if (!voxels.field) {
    error = voxels.error;
    return nullptr;
  }
  ContourSet contours(rcAllocContourSet());
  PolyMesh polys(rcAllocPolyMesh());
  PolyMeshDetail detail(rcAllocPolyMeshDetail());
  if (!rcBuildContours(&ctx, *voxels.field, cfg.maxSimplificationError, cfg.maxEdgeLen,
                       *contours) ||
      !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys) ||
      !rcBuildPolyMeshDetail(&ctx, *polys, *voxels.field, cfg.detailSampleDist,
                             cfg.detailSampleMaxError, *detail)) {
    error = "the walkable polygons could not be made";
    return nullptr;
  }
  if (polys->npolys == 0) {
    error = "nothing is walkable";
    return nullptr;
  }
  for (int i = 0; i < polys->npolys; ++i) {
    polys->areas[i] = 0;
    polys->flags[i] = 1;
  }

  const Links links = GatherLinks(input);
  dtNavMeshCreateParams params{};
  params.verts = polys->verts;
  params.vertCount = polys->nverts;
  params.polys = polys->polys;
  params.polyAreas = polys->areas;
  params.polyFlags = polys->flags;
  params.polyCount = polys->npolys;
  params.nvp = polys->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  params.offMeshConVerts = links.verts.data();
  params.offMeshConRad = links.radii.data();
  params.offMeshConFlags = links.flags.data();
  params.offMeshConAreas = links.areas.data();
  params.offMeshConDir = links.dirs.data();
  params.offMeshConUserID = links.ids.data();
  params.offMeshConCount = static_cast<int>(links.ids.size());
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentClimb;
  rcVcopy(params.bmin, polys->bmin);
  rcVcopy(params.bmax, polys->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    error = "the mesh data could not be made";
    return nullptr;
  }
  std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
  if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    error = "the mesh could not be set up";
    return nullptr;
  }
  return mesh;
}

}  // namespace engine
