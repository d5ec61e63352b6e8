#pragma once
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshBuildInput.h"
#include "engine/nav/NavMeshFile.h"

namespace engine {

class NavMeshAgent;
struct Scene;

// The module's state: the current mesh, its query object and the enabled agents, which it moves
// once a frame after Update. The mesh is rebuilt from each scene as it loads.
class NavWorld {
 public:
  static NavWorld& Get();

  // How far from the mesh a point may lie to count as on it: agents placed or sent there, path
  // ends.
  static constexpr Vector3 kNearMeshExtents{2.0f, 4.0f, 2.0f};

  // Replaces the mesh; a failed build leaves no mesh, logs why and returns false. Agents are
  // placed again on the new mesh.
  bool Build(const NavMeshBuildInput& input);
  void Clear();
  // Builds from the walkable colliders and links of the scenes now loaded.
  bool BuildFromScene();
  // What a scene load does: the mesh baked beside the scene file when it was baked from the same
  // geometry and settings, else one built in memory, with a warning that says why.
  bool LoadForScene(const Scene& scene);

  // "<scene folder>/<Name>.nav".
  static std::filesystem::path BakeFile(const std::string& sceneName);
  static NavMeshStamp Stamp(const NavMeshBuildInput& input);

  // False too while a scene load has begun and its mesh is not built yet: the mesh left from the
  // scene before must not place the new scene's agents.
  bool hasMesh() const;
  dtNavMeshQuery& query() { return *query_; }
  const dtNavMesh* mesh() const { return mesh_.get(); }

  // The mesh point nearest to `point` (straight-line distance) among the polygons of `areaMask`
  // touching the box of the given half size around it.
  bool FindNearest(Vector3 point, Vector3 halfExtents, int areaMask, dtPolyRef& ref,
                   Vector3& nearest);
  static dtQueryFilter Filter(int areaMask);
  // Moves on whenever a mesh is installed, cleared or dropped by a reset, so an answer kept with
  // it holds while it does.
  static std::uint64_t meshChanges();

  void AddAgent(NavMeshAgent* agent);
  void RemoveAgent(NavMeshAgent* agent);
  void UpdateAgents(float deltaTime);

 private:
  NavWorld();
  void Hook();
  // Takes `mesh` (or none, logging `error`) and places the agents on it.
  bool Install(std::shared_ptr<dtNavMesh> mesh, std::string error);
  void PlaceAgents();

  std::shared_ptr<dtNavMesh> mesh_;
  std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
  int meshSceneId_ = 0;
  std::vector<NavMeshAgent*> agents_;
};

}  // namespace engine
