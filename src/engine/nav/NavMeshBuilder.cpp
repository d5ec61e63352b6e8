/*
 * Bakes triangles and links into Detour tile data with Recast. Bake checks the input, lays a voxel
 * grid over its bounds and marks the walkable triangles once. BuildTile then takes a tile from
 * voxels through regions and contours to polygons, and packs these with the links. Small inputs
 * make a single tile, wide ones a grid of tiles that share one origin and tile width. A failure
 * travels up as text in `error`, and one failing tile ends the whole bake.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/nav/NavHash.h"

namespace engine {

namespace {

// The free function is part of the type, so the deleter holds no data and each Recast object is
// released by its matching call on every return path.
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

// Raised whenever the builder's own constants change, so that every bake goes stale.
constexpr std::uint64_t kBuilderRevision = 1;
// Beyond this many tiles the polygon references run out of bits.
constexpr int kMaxTiles = 4096;
// Room around a tile for the agent's radius, so the edges of neighbouring tiles meet.
constexpr int kBorderPadding = 3;

// Voxel counts are rounded so that a size that is a whole number of cells stays that number.
int CellsUp(float length, float cell) { return static_cast<int>(std::ceil(length / cell - 1e-3f)); }
int CellsDown(float length, float cell) {
  return static_cast<int>(std::floor(length / cell + 1e-3f));
}

// The voxel grid over the whole input and how it is cut into tiles.
struct Grid {
  float bmin[3];
  float bmax[3];
  float cs = 0;
  // Bake and MakeGrid use 0 as the switch between the two kinds of mesh.
  int tileCells = 0;  // per tile side; 0 for a single tile over the whole grid
  int tilesX = 1;
  int tilesZ = 1;

  float tileWidth() const { return static_cast<float>(tileCells) * cs; }
};

// Clearance and radius round up and climb rounds down, so voxel rounding does not let the agent
// through tighter gaps or up higher steps than its settings allow. With the default settings the
// height is 64 cells, the climb 12 and the radius 2. The caller still has to set width and height.
rcConfig BaseConfig(const NavMeshBuildSettings& s, const Grid& grid) {
  rcConfig cfg{};
  rcVcopy(cfg.bmin, grid.bmin);
  rcVcopy(cfg.bmax, grid.bmax);
  cfg.cs = grid.cs;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentSlope;
  cfg.walkableHeight = CellsUp(s.agentHeight, cfg.ch);
  cfg.walkableClimb = CellsDown(s.agentClimb, cfg.ch);
  cfg.walkableRadius = CellsUp(s.agentRadius, cfg.cs);
  // Lengths here are in cells, so 12 metres at a cell size of 0.25 become 48.
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Region areas count cells: at a cell size of 0.25, 16 cells are 1 square metre and 400 are 25.
  cfg.minRegionArea = 4 * 4;
  cfg.mergeRegionArea = 20 * 20;
  // Detour takes at most six vertices per polygon and refuses to make tile data with more.
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6.0f;
  cfg.detailSampleMaxError = cfg.ch;
  return cfg;
}

Grid MakeGrid(const NavMeshBuildInput& input) {
  const NavMeshBuildSettings& s = input.settings;
  Grid grid;
  rcCalcBounds(input.vertices().data(), input.vertexCount(), grid.bmin, grid.bmax);
  // Room above the highest surface for the agent's clearance.
  grid.bmax[1] += s.agentHeight;
  grid.cs = s.cellSize;
  const float widest = std::max(grid.bmax[0] - grid.bmin[0], grid.bmax[2] - grid.bmin[2]);
  // An input exactly at the limit still makes a single tile; tileCells stays 0 to say so.
  if (widest <= s.cellSize * NavMeshBuilder::kMaxSingleTileCells) return grid;
  // Rounded to whole cells, so that tile edges fall on cell edges; tileWidth() is the width really
  // used and may be a little less than kTileWidth.
  grid.tileCells = CellsDown(NavMeshBuilder::kTileWidth, s.cellSize);
  // A part of a tile counts as a tile: an input 2.5 tiles wide gets 3.
  grid.tilesX = CellsUp(grid.bmax[0] - grid.bmin[0], grid.tileWidth());
  grid.tilesZ = CellsUp(grid.bmax[2] - grid.bmin[2], grid.tileWidth());
  return grid;
}

// The whole grid, as one tile.
rcConfig SingleTileConfig(const NavMeshBuildSettings& s, const Grid& grid) {
  rcConfig cfg = BaseConfig(s, grid);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  return cfg;
}

// Tile (x, z) with its border; the border is voxelised but left out of the tile's polygons.
rcConfig TileConfig(const NavMeshBuildSettings& s, const Grid& grid, int x, int z) {
  rcConfig cfg = BaseConfig(s, grid);
  cfg.tileSize = grid.tileCells;
  // With the default settings this is 2 + 3 = 5 cells, or 1.25 metres on each side. Erosion inside
  // the tile then sees the geometry next door instead of taking the tile's edge for a wall.
  cfg.borderSize = cfg.walkableRadius + kBorderPadding;
  cfg.width = cfg.height = cfg.tileSize + 2 * cfg.borderSize;
  const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
  // Only x and z change. The vertical range stays that of the whole grid, so heights are counted
  // from the same base in every tile.
  cfg.bmin[0] = grid.bmin[0] + static_cast<float>(x) * grid.tileWidth() - border;
  cfg.bmin[2] = grid.bmin[2] + static_cast<float>(z) * grid.tileWidth() - border;
  cfg.bmax[0] = grid.bmin[0] + static_cast<float>(x + 1) * grid.tileWidth() + border;
  cfg.bmax[2] = grid.bmin[2] + static_cast<float>(z + 1) * grid.tileWidth() + border;
  return cfg;
}

// The triangles a tile voxelises, with their walkable marks.
struct TriangleSet {
  std::vector<int> triangles;
  // One mark per triangle, in the order of the index triples; count() relies on the two staying in
  // step.
  std::vector<unsigned char> areas;
  int count() const { return static_cast<int>(areas.size()); }
};

// Recast only raises the marks of triangles within the slope and leaves the rest as they were,
// hence the start at RC_NULL_AREA. Steeper triangles stay in the set, since they still fill voxels
// and block the way.
TriangleSet AllTriangles(rcContext& ctx, const NavMeshBuildInput& input, float slope) {
  TriangleSet set{input.triangles(),
                  std::vector<unsigned char>(input.triangleCount(), RC_NULL_AREA)};
  rcMarkWalkableTriangles(&ctx, slope, input.vertices().data(), input.vertexCount(),
                          set.triangles.data(), set.count(), set.areas.data());
  return set;
}

// Of `all`, the triangles whose footprint meets the tile's.
TriangleSet TrianglesIn(const TriangleSet& all, const std::vector<float>& vertices,
                        const rcConfig& cfg) {
  TriangleSet set;
  for (int t = 0; t < all.count(); ++t) {
    float lo[2] = {cfg.bmax[0], cfg.bmax[2]}, hi[2] = {cfg.bmin[0], cfg.bmin[2]};
    for (int k = 0; k < 3; ++k) {
      const float* v = &vertices[static_cast<size_t>(all.triangles[t * 3 + k]) * 3];
      lo[0] = std::min(lo[0], v[0]);
      lo[1] = std::min(lo[1], v[2]);
      hi[0] = std::max(hi[0], v[0]);
      hi[1] = std::max(hi[1], v[2]);
    }
    if (hi[0] < cfg.bmin[0] || lo[0] > cfg.bmax[0] || hi[1] < cfg.bmin[2] || lo[1] > cfg.bmax[2])
      continue;
    set.triangles.insert(set.triangles.end(), all.triangles.begin() + t * 3,
                         all.triangles.begin() + t * 3 + 3);
    set.areas.push_back(all.areas[t]);
  }
  return set;
}

// A null field means failure, and `error` then says which stage failed.
struct Voxels {
  CompactHeightfield field;
  std::string error;
};

Voxels Voxelise(rcContext& ctx, const NavMeshBuildInput& input, const TriangleSet& set,
                const rcConfig& cfg) {
  // Needed only until the compact field is built from it; it is freed on return.
  Heightfield solid(rcAllocHeightfield());
  if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs,
                           cfg.ch)) {
    return {nullptr, "the voxel grid could not be made"};
  }
  if (!rcRasterizeTriangles(&ctx, input.vertices().data(), input.vertexCount(),
                            set.triangles.data(), set.areas.data(), set.count(), *solid,
                            cfg.walkableClimb)) {
    return {nullptr, "the triangles could not be voxelised"};
  }
  // The order matters: this filter makes low steps such as kerbs walkable and would undo the ledge
  // filter's work if it ran after it.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  CompactHeightfield field(rcAllocCompactHeightfield());
  // Each step reads what the one before left in the field. Erosion has to come before the distance
  // field, or regions would grow from distances to the old borders, and the regions are built from
  // those distances.
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *field) ||
      !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *field) ||
      !rcBuildDistanceField(&ctx, *field) ||
      !rcBuildRegions(&ctx, *field, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
    return {nullptr, "the walkable regions could not be found"};
  }
  return {std::move(field), {}};
}

// Parallel arrays in the layout Detour reads: six floats in `verts` for each link and one entry in
// each of the others.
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
    // Detour uses the radius as the sideways reach when it ties a link's ends to polygons.
    links.radii.push_back(input.settings.agentRadius);
    // One flag bit per area: area 3 gives flag 8. InputFault keeps areas to 0 to 15, which is what
    // fits in 16 bits.
    links.flags.push_back(static_cast<unsigned short>(1u << link.area));
    links.areas.push_back(static_cast<unsigned char>(link.area));
    links.dirs.push_back(link.biDirectional ? DT_OFFMESH_CON_BIDIR : 0);
    links.ids.push_back(id++);
  }
  return links;
}

// The detour tile for one voxelised tile; each link is kept by the tile its start lies in.
bool MakeTileData(const rcPolyMesh& polys, const rcPolyMeshDetail& detail, const Links& links,
                  const NavMeshBuildSettings& s, const rcConfig& cfg, int x, int z,
                  std::vector<unsigned char>& tile) {
  // Detour reads these arrays through borrowed pointers during the create call only, so the Recast
  // meshes and `links` must outlive that call and no longer.
  dtNavMeshCreateParams params{};
  params.verts = polys.verts;
  params.vertCount = polys.nverts;
  params.polys = polys.polys;
  params.polyAreas = polys.areas;
  params.polyFlags = polys.flags;
  params.polyCount = polys.npolys;
  params.nvp = polys.nvp;
  params.detailMeshes = detail.meshes;
  params.detailVerts = detail.verts;
  params.detailVertsCount = detail.nverts;
  params.detailTris = detail.tris;
  params.detailTriCount = detail.ntris;
  params.offMeshConVerts = links.verts.data();
  params.offMeshConRad = links.radii.data();
  params.offMeshConFlags = links.flags.data();
  params.offMeshConAreas = links.areas.data();
  params.offMeshConDir = links.dirs.data();
  params.offMeshConUserID = links.ids.data();
  params.offMeshConCount = static_cast<int>(links.ids.size());
  // World units here, unlike the cell counts of the same names in rcConfig.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentClimb;
  params.tileX = x;
  // Detour's second tile axis is the world's z.
  params.tileY = z;
  // The polygon mesh's bounds leave out the border that cfg's bounds include; with the latter,
  // neighbouring tiles would overlap.
  rcVcopy(params.bmin, polys.bmin);
  rcVcopy(params.bmax, polys.bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return false;
  // Copied so that the caller owns plain bytes; the block came from Detour's allocator and has to
  // go back through dtFree.
  tile.assign(data, data + size);
  dtFree(data);
  return true;
}

// One tile's bytes; empty when nothing in it is walkable.
bool BuildTile(rcContext& ctx, const NavMeshBuildInput& input, const TriangleSet& triangles,
               const Links& links, const rcConfig& cfg, int x, int z,
               std::vector<unsigned char>& tile, std::string& error) {
  // The caller reuses one buffer for all tiles and may have moved from it, so it starts empty
  // here; an early return then leaves it empty.
  tile.clear();
  Voxels voxels = Voxelise(ctx, input, triangles, cfg);
  if (!voxels.field) {
    error = voxels.error;
    return false;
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
    return false;
  }
  // Leaves before MakeTileData, because Detour refuses to make a tile without polygons and a tile
  // with nothing to walk on is no failure.
  if (polys->npolys == 0) return true;
  for (int i = 0; i < polys->npolys; ++i) {
    // Recast's own walkable mark is replaced by area 0 and its flag, 1 << 0, the same scheme
    // GatherLinks uses. Polygons left with flag 0 would be passed over by Detour's filter.
    polys->areas[i] = 0;
    polys->flags[i] = 1;
  }
  if (!MakeTileData(*polys, *detail, links, input.settings, cfg, x, z, tile)) {
    error = "the mesh data could not be made";
    return false;
  }
  return true;
}

// Needs a tile that is not empty. The header is copied out because the byte buffer is not a
// dtMeshHeader object to be read in place.
dtNavMeshParams SingleTileParams(const std::vector<unsigned char>& tile) {
  dtMeshHeader header;
  std::memcpy(&header, tile.data(), sizeof header);
  dtNavMeshParams params{};
  rcVcopy(params.orig, header.bmin);
  params.tileWidth = header.bmax[0] - header.bmin[0];
  params.tileHeight = header.bmax[2] - header.bmin[2];
  params.maxTiles = 1;
  params.maxPolys = header.polyCount;
  return params;
}

dtNavMeshParams TiledParams(const Grid& grid) {
  dtNavMeshParams params{};
  // The same origin and tile width that TileConfig counts from, without the border, so that Detour
  // finds tile (x, z) where it was baked.
  rcVcopy(params.orig, grid.bmin);
  params.tileWidth = params.tileHeight = grid.tileWidth();
  params.maxTiles = grid.tilesX * grid.tilesZ;
  // A polygon reference has 22 bits for the tile and the polygon within it.
  int tileBits = 0;
  while ((1 << tileBits) < params.maxTiles) ++tileBits;
  // 9 tiles need 4 bits, which leaves 18 bits or 262144 polygons per tile; the full 4096 tiles
  // need 12 and leave 1024.
  params.maxPolys = 1 << (22 - tileBits);
  return params;
}

std::string InputFault(const NavMeshBuildInput& input) {
  if (input.empty()) return "no walkable geometry";
  const NavMeshBuildSettings& s = input.settings;
  // A radius of 0 is allowed; the other three sizes are divisors or a clearance and must be above
  // it.
  if (s.cellSize <= 0 || s.cellHeight <= 0 || s.agentHeight <= 0 || s.agentRadius < 0)
    return "cell and agent sizes must be positive";
  for (const NavLinkInput& link : input.links()) {
    if (link.area < 0 || link.area > 15) return "link areas are 0 to 15";
  }
  return {};
}

}  // namespace

// Returns data only if at least one tile has polygons; otherwise `error` holds the reason. The
// input check comes first because the grid divides by the cell size and the link flags shift by
// the area.
std::optional<NavMeshData> NavMeshBuilder::Bake(const NavMeshBuildInput& input,
                                                std::string& error) {
  error = InputFault(input);
  if (!error.empty()) return std::nullopt;
  const Grid grid = MakeGrid(input);
  if (grid.tilesX * grid.tilesZ > kMaxTiles) {
    error = "the geometry is too wide for one mesh";
    return std::nullopt;
  }
  // False turns off Recast's logging and timers.
  rcContext ctx(false);
  const Links links = GatherLinks(input);
  const TriangleSet all = AllTriangles(ctx, input, input.settings.agentSlope);
  NavMeshData mesh;
  std::vector<unsigned char> tile;
  if (grid.tileCells == 0) {
    if (!BuildTile(ctx, input, all, links, SingleTileConfig(input.settings, grid), 0, 0, tile,
                   error)) {
      return std::nullopt;
    }
    if (!tile.empty()) {
      mesh.params = SingleTileParams(tile);
      mesh.tiles.push_back(std::move(tile));
    }
  } else {
    mesh.params = TiledParams(grid);
    for (int z = 0; z < grid.tilesZ; ++z) {
      for (int x = 0; x < grid.tilesX; ++x) {
        const rcConfig cfg = TileConfig(input.settings, grid, x, z);
        const TriangleSet triangles = TrianglesIn(all, input.vertices(), cfg);
        if (triangles.count() == 0) continue;
        if (!BuildTile(ctx, input, triangles, links, cfg, x, z, tile, error)) return std::nullopt;
        if (!tile.empty()) mesh.tiles.push_back(std::move(tile));
      }
    }
  }
  // Empty tiles are left out above without an error, so a bake in which none has polygons is
  // caught here.
  if (mesh.tiles.empty()) {
    error = "nothing is walkable";
    return std::nullopt;
  }
  return mesh;
}

std::shared_ptr<dtNavMesh> NavMeshBuilder::Build(const NavMeshBuildInput& input,
                                                 std::string& error) {
  const std::optional<NavMeshData> data = Bake(input, error);
  // Instantiate gets the same `error`, so the caller reads one text whichever half fails.
  return data ? data->Instantiate(error) : nullptr;
}

// Covers the settings and the two tiling limits. Other constants that shape a bake, such as those
// in BaseConfig, are not hashed, so changing one calls for a new kBuilderRevision. The order of
// the values is part of the hash.
std::uint64_t NavMeshBuilder::SettingsHash(const NavMeshBuildSettings& s) {
  NavHash hash;
  hash.Add(kBuilderRevision);
  for (float value : {s.agentRadius, s.agentHeight, s.agentClimb, s.agentSlope, s.cellSize,
                      s.cellHeight, kTileWidth}) {
    hash.Add(value);
  }
  hash.Add(kMaxSingleTileCells);
  return hash.value();
}

}  // namespace engine
