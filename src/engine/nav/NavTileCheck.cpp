/*
 * Checks a Detour tile's raw bytes in steps that each rely on the one before. Fault first makes
 * sure there is a whole header, then tests its counts, then compares the layout they give with the
 * real size, and only then reads the contents. ContentFault copies sections from computed offsets
 * without testing them, so it must not run before the size has matched. The first fault found is
 * returned as text, and an empty string means none.
 */
#include "engine/nav/NavTileCheck.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// Rounds up to a multiple of 4, as the library pads its sections: 13 becomes 16, while 12 stays
// 12.
std::int64_t Align4(std::int64_t size) { return (size + 3) & ~std::int64_t{3}; }

// Where each section of a tile lies, in the library's order.
struct Layout {
  std::int64_t verts, polys, links, detailMeshes, detailVerts, detailTris, bvTree, offMeshCons, end;
};

// Each offset is the one before plus that section's padded size, so 5 vertices put the polygons 60
// bytes after `verts`. The sums are 64-bit because a large count times its entry size would
// overflow an int. Counts must already be known not to be negative, or the offsets could run
// backwards and still reach a plausible end.
Layout LayOut(const dtMeshHeader& h) {
  Layout l{};
  l.verts = Align4(sizeof(dtMeshHeader));
  l.polys = l.verts + Align4(std::int64_t{12} * h.vertCount);
  l.links = l.polys + Align4(std::int64_t{sizeof(dtPoly)} * h.polyCount);
  l.detailMeshes = l.links + Align4(std::int64_t{sizeof(dtLink)} * h.maxLinkCount);
  l.detailVerts = l.detailMeshes + Align4(std::int64_t{sizeof(dtPolyDetail)} * h.detailMeshCount);
  l.detailTris = l.detailVerts + Align4(std::int64_t{12} * h.detailVertCount);
  l.bvTree = l.detailTris + Align4(std::int64_t{4} * h.detailTriCount);
  l.offMeshCons = l.bvTree + Align4(std::int64_t{sizeof(dtBVNode)} * h.bvNodeCount);
  l.end = l.offMeshCons + Align4(std::int64_t{sizeof(dtOffMeshConnection)} * h.offMeshConCount);
  return l;
}

// Copies the entries out instead of casting the pointer, so the bytes need no particular
// alignment. The caller must know that the whole section lies inside the data.
template <class T>
std::vector<T> Section(const unsigned char* data, std::int64_t offset, int count) {
  std::vector<T> items(static_cast<std::size_t>(count));
  if (count > 0) std::memcpy(items.data(), data + offset, sizeof(T) * items.size());
  return items;
}

// Far beyond any scene, yet small enough that squared distances stay finite: the library finds
// nearest points by comparing them.
constexpr float kMaxCoordinate = 1e6f;

bool InRange(const float* v, int count) {
  // The negated <= also refuses NaN, which fails every comparison.
  for (int i = 0; i < count; ++i)
    if (!(std::fabs(v[i]) <= kMaxCoordinate)) return false;
  return true;
}

std::string HeaderFault(const dtMeshHeader& h, const dtNavMeshParams& params) {
  if (h.magic != DT_NAVMESH_MAGIC) return "a tile has the wrong magic";
  if (h.version != DT_NAVMESH_VERSION) return "a tile has the wrong version";
  const int counts[] = {h.polyCount,       h.vertCount,      h.maxLinkCount, h.detailMeshCount,
                        h.detailVertCount, h.detailTriCount, h.bvNodeCount,  h.offMeshConCount};
  for (int count : counts)
    if (count < 0) return "a tile has a negative count";
  if (h.polyCount == 0 || h.polyCount > params.maxPolys) return "a tile has too many polygons";
  // Polygons name their corners with 16-bit indices.
  if (h.vertCount >= 0xffff) return "a tile has too many vertices";
  // The library writes the last link before it checks there is one.
  if (h.maxLinkCount == 0) return "a tile has no room for links";
  // Ground polygons come first and links last: with offMeshBase 40 and 3 links, polyCount must be
  // 43 and the links are polygons 40 to 42. PolygonFault tells the two kinds apart by this border.
  if (h.offMeshBase < 0 || h.offMeshBase + std::int64_t{h.offMeshConCount} != h.polyCount)
    return "a tile's links are not its last polygons";
  // PolygonFault looks up a ground polygon's detail mesh by the polygon's own index, so there must
  // be one for each.
  if (h.detailMeshCount < h.offMeshBase) return "a tile lacks detail meshes";
  if (h.layer != 0) return "a tile has a layer";
  if (!InRange(h.bmin, 3) || !InRange(h.bmax, 3) || !std::isfinite(h.bvQuantFactor) ||
      !InRange(&h.walkableClimb, 1))
    return "a tile has bad bounds";
  return {};
}

std::string PolygonFault(const dtPoly& poly, int index, const dtMeshHeader& h,
                         const std::vector<dtPolyDetail>& details,
                         const std::vector<unsigned char>& tris) {
  const bool link = index >= h.offMeshBase;
  if (poly.getType() != (link ? DT_POLYTYPE_OFFMESH_CONNECTION : DT_POLYTYPE_GROUND))
    return "a polygon has the wrong type";
  if (link ? poly.vertCount != 2 : (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON))
    return "a polygon has a bad corner count";
  for (int j = 0; j < poly.vertCount; ++j) {
    if (poly.verts[j] >= h.vertCount) return "a polygon's corner lies outside the tile";
    const unsigned short nei = poly.neis[j];
    // A neighbour is stored as its index plus one, so 1 means polygon 0 and 0 means none. With
    // DT_EXT_LINK set the value describes a tile border instead and is no index.
    if (nei != 0 && !(nei & DT_EXT_LINK) && nei - 1 >= h.polyCount)
      return "a polygon's neighbour lies outside the tile";
  }
  if (link) return {};
  const dtPolyDetail& detail = details[static_cast<std::size_t>(index)];
  // Has to pass before the loop below, which indexes `tris` from triBase on.
  if (std::int64_t{detail.triBase} + detail.triCount > h.detailTriCount)
    return "a detail mesh's triangles lie outside the tile";
  // A point off the polygon is moved to the nearest detail edge on its outline: it needs one.
  bool outlined = false;
  for (unsigned int t = 0; t < detail.triCount; ++t) {
    const unsigned char* tri = &tris[(detail.triBase + t) * 4];
    for (int k = 0; k < 3; ++k) {
      // Corner numbers below vertCount are the polygon's own corners; the rest run on into the
      // detail vertices. With vertCount 4 and vertBase 10, corner 6 is detail vertex 10 + 6 - 4 =
      // 12.
      if (tri[k] >= poly.vertCount &&
          std::int64_t{detail.vertBase} + tri[k] - poly.vertCount >= h.detailVertCount)
        return "a detail triangle's corner lies outside the tile";
      outlined = outlined || (dtGetDetailTriEdgeFlags(tri[3], k) & DT_DETAIL_EDGE_BOUNDARY);
    }
  }
  if (!outlined) return "a polygon's detail triangles have no outline";
  return {};
}

std::string ContentFault(const unsigned char* data, const dtMeshHeader& h, const Layout& l) {
  const auto verts = Section<float>(data, l.verts, h.vertCount * 3);
  const auto detailVerts = Section<float>(data, l.detailVerts, h.detailVertCount * 3);
  if (!InRange(verts.data(), h.vertCount * 3) ||
      !InRange(detailVerts.data(), h.detailVertCount * 3))
    return "a tile has a bad vertex";
  const auto polys = Section<dtPoly>(data, l.polys, h.polyCount);
  const auto details = Section<dtPolyDetail>(data, l.detailMeshes, h.detailMeshCount);
  const auto tris = Section<unsigned char>(data, l.detailTris, h.detailTriCount * 4);
  for (int i = 0; i < h.polyCount; ++i) {
    if (std::string fault = PolygonFault(polys[i], i, h, details, tris); !fault.empty())
      return fault;
  }
  for (const dtBVNode& node : Section<dtBVNode>(data, l.bvTree, h.bvNodeCount)) {
    // A leaf names its polygon; an inner node, as a negative number, how many nodes to skip.
    if (node.i >= h.polyCount || node.i < -h.bvNodeCount)
      return "a bounding node points outside the tile";
  }
  const auto links = Section<dtOffMeshConnection>(data, l.offMeshCons, h.offMeshConCount);
  for (int i = 0; i < h.offMeshConCount; ++i) {
    if (links[i].poly != h.offMeshBase + i) return "a link names the wrong polygon";
    // `pos` holds both ends, three coordinates each.
    if (!InRange(links[i].pos, 6) || !InRange(&links[i].rad, 1)) return "a link has a bad end";
  }
  return {};
}

}  // namespace

std::string NavTileCheck::Fault(const unsigned char* data, std::size_t size,
                                const dtNavMeshParams& params) {
  if (size < sizeof(dtMeshHeader)) return "a tile is shorter than its header";
  dtMeshHeader header;
  std::memcpy(&header, data, sizeof header);
  if (std::string fault = HeaderFault(header, params); !fault.empty()) return fault;
  const Layout layout = LayOut(header);
  // Must match exactly: a shorter tile would let the section copies run past the data, and a
  // longer one holds bytes no section accounts for.
  if (layout.end != static_cast<std::int64_t>(size))
    return "a tile's size disagrees with its counts";
  return ContentFault(data, header, layout);
}

}  // namespace engine
