/*
 * Holds the current navigation mesh with the query object that searches it, and steps the
 * registered agents after each update. A scene load collects the scene's geometry, then takes the
 * baked file if its stamp matches or builds in memory. Both ways end in Install, which swaps the
 * mesh, moves the change count and places the agents again; Clear does the same with no mesh.
 * Searches answer only while hasMesh holds, that is, while the scene the mesh was installed for is
 * still the active one.
 */
#include "engine/nav/NavWorld.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/content/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/nav/DetourVector.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavSceneGeometry.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/ObjectRegistry.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {

// A path across a large map searches several thousand polygons.
constexpr int kMaxSearchNodes = 8192;

// Moves with every mesh the world takes or drops, its reset's included, and never goes back.
std::uint64_t& MeshChangeCount() {
  static std::uint64_t count = 0;
  return count;
}

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Keeps, of the polygons a box query touches, the point nearest to the centre.
class NearestPolygon : public dtPolyQuery {
 public:
  NearestPolygon(const dtNavMeshQuery& query, const float* center)
      : query_(query), center_(center) {}

  // May be called several times in one query, with a batch of polygons each time, so the best
  // result is kept in the members between calls.
  void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
    for (int i = 0; i < count; ++i) {
      float point[3];
      if (dtStatusFailed(query_.closestPointOnPoly(refs[i], center_, point, nullptr))) continue;
      const float d = dtVdistSqr(point, center_);
      // Strictly less, so of two equally near polygons the first one met stays.
      if (d < bestDistance) {
        bestDistance = d;
        best = refs[i];
        dtVcopy(bestPoint, point);
      }
    }
  }

  // 0 is the library's null reference and means that nothing was found.
  dtPolyRef best = 0;
  float bestPoint[3] = {};
  float bestDistance = std::numeric_limits<float>::max();

 private:
  const dtNavMeshQuery& query_;
  const float* center_;
};

}  // namespace

NavWorld& NavWorld::Get() {
  // Never destroyed: components destroyed at exit still unregister from it.
  static NavWorld* world = new NavWorld();
  return *world;
}

// Built at start-up so that the first scene load already builds a mesh.
[[maybe_unused]] const bool kNavWorldReady = (NavWorld::Get(), true);

NavWorld::NavWorld() : query_(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
  Hook();
  // Registered after the frame loop's and the scene manager's own resets (Hook made them), so
  // the hooks cleared by theirs are added again here.
  StaticState::Register([this] {
    agents_.clear();
    mesh_.reset();
    ++MeshChangeCount();
    Hook();
  });
}

void NavWorld::Hook() {
  FrameLoop::AddHook(FramePhase::AfterUpdate, [this] { UpdateAgents(Time::deltaTime()); });
  SceneManager::AddSceneLoadedListener([this](const Scene& scene) { LoadForScene(scene); });
}

bool NavWorld::Build(const NavMeshBuildInput& input) {
  std::string error;
  std::shared_ptr<dtNavMesh> mesh = NavMeshBuilder::Build(input, error);
  return Install(std::move(mesh), std::move(error));
}

// Takes a null mesh too, with `error` as the reason, and then still drops the old one. The query
// is not bound again in that case, so hasMesh must be asked before any search.
bool NavWorld::Install(std::shared_ptr<dtNavMesh> mesh, std::string error) {
  if (mesh && dtStatusFailed(query_->init(mesh.get(), kMaxSearchNodes))) {
    mesh.reset();
    error = "the mesh cannot be searched";
  }
  mesh_ = std::move(mesh);
  ++MeshChangeCount();
  meshSceneId_ = ObjectRegistry::activeSceneId();
  if (!mesh_) Log::Info("nav: no navigation mesh: " + error);
  // Comes after the swap, so that agents are placed with the new mesh already installed.
  PlaceAgents();
  return mesh_ != nullptr;
}

bool NavWorld::LoadForScene(const Scene& scene) {
  const NavMeshBuildInput input = NavSceneGeometry::Collect();
  if (input.empty()) {
    Clear();
    return false;
  }
  std::string error;
  // The stamp is made from the geometry just collected, so a scene changed since its bake refuses
  // the file.
  if (std::optional<NavMeshData> baked =
          NavMeshFile::Read(BakeFile(scene.name), Stamp(input), error)) {
    // A refused file and a failed set-up both leave their reason in `error` and fall through to
    // the build below, whose result is not written to disk.
    if (std::shared_ptr<dtNavMesh> mesh = baked->Instantiate(error))
      return Install(std::move(mesh), {});
  }
  Log::Warning("nav: " + scene.name + ": " + error + "; building the mesh in memory");
  return Build(input);
}

std::filesystem::path NavWorld::BakeFile(const std::string& sceneName) {
  return SceneFiles::folder() / (sceneName + ".nav");
}

NavMeshStamp NavWorld::Stamp(const NavMeshBuildInput& input) {
  return {input.GeometryHash(), NavMeshBuilder::SettingsHash(input.settings)};
}

void NavWorld::Clear() {
  mesh_.reset();
  ++MeshChangeCount();
  PlaceAgents();
}

bool NavWorld::BuildFromScene() {
  const NavMeshBuildInput input = NavSceneGeometry::Collect();
  if (input.empty()) {
    Clear();
    return false;
  }
  return Build(input);
}

bool NavWorld::hasMesh() const {
  return mesh_ != nullptr && meshSceneId_ == ObjectRegistry::activeSceneId();
}

// `ref` is 0 after a failure, while `nearest` keeps its old value. The box picks polygons by their
// bounds, so the point found can lie outside it.
bool NavWorld::FindNearest(Vector3 point, Vector3 halfExtents, int areaMask, dtPolyRef& ref,
                           Vector3& nearest) {
  ref = 0;
  if (!hasMesh() || !IsFinite(point) || !IsFinite(halfExtents)) return false;
  const dtQueryFilter filter = Filter(areaMask);
  const DetourVector center(point);
  const DetourVector extents(halfExtents);
  NearestPolygon nearestPolygon(*query_, center.v);
  if (dtStatusFailed(query_->queryPolygons(center.v, extents.v, &filter, &nearestPolygon)) ||
      nearestPolygon.best == 0) {
    return false;
  }
  ref = nearestPolygon.best;
  nearest = DetourVector::ToVector3(nearestPolygon.bestPoint);
  return true;
}

std::uint64_t NavWorld::meshChanges() { return MeshChangeCount(); }

dtQueryFilter NavWorld::Filter(int areaMask) {
  dtQueryFilter filter;
  // Only the low 16 bits count: -1 becomes 0xffff and lets through polygons with any flag set,
  // while 0 lets none through.
  filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
  filter.setExcludeFlags(0);
  return filter;
}

void NavWorld::AddAgent(NavMeshAgent* agent) {
  // Adding an agent twice has no effect, so it is not stepped twice a frame.
  if (std::find(agents_.begin(), agents_.end(), agent) == agents_.end()) agents_.push_back(agent);
}

void NavWorld::RemoveAgent(NavMeshAgent* agent) {
  agents_.erase(std::remove(agents_.begin(), agents_.end(), agent), agents_.end());
}

void NavWorld::UpdateAgents(float deltaTime) {
  if (deltaTime <= 0) return;
  // Step must not add or remove agents: changing the list would invalidate this loop. The same
  // holds for Place in PlaceAgents.
  for (NavMeshAgent* agent : agents_) agent->Step(deltaTime);
}

void NavWorld::PlaceAgents() {
  for (NavMeshAgent* agent : agents_) agent->Place(agent->transform().position());
}

}  // namespace engine
