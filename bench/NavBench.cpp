#include <benchmark/benchmark.h>

#include "BenchMain.h"

#include <unistd.h>

#include <chrono>
#include <exception>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshFile.h"
#include "engine/nav/NavSceneGeometry.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace {

using engine::NavMeshAgent;
using engine::Ref;
using engine::Vector3;

constexpr int kAgents = 20;
constexpr float kFrame = 1.0f / 60.0f;

// The test arena loaded, its mesh built from the scene.
bool LoadArena() {
  engine::StaticState::ResetAll();
  engine::Log::ClearSinks();
  engine::SceneFiles::Install();
  engine::SceneManager::LoadScene("TestArena");
  engine::Runtime::Step();
  return engine::NavMesh::isBuilt();
}

// Two points per agent on the southern floor, walked between back and forth.
Vector3 End(int agent, int which) {
  const float x = -18.0f + 1.8f * static_cast<float>(agent);
  return {x, 0.0f, which == 0 ? -18.0f : 6.0f};
}

// Target: 20 agents moved one frame in <= 0.2 ms.
void BM_TwentyAgentsUpdate(benchmark::State& state) {
  try {
    if (!LoadArena()) return state.SkipWithError("no navigation mesh");
    std::vector<Ref<NavMeshAgent>> agents;
    std::vector<int> legs(kAgents, 0);
    for (int i = 0; i < kAgents; ++i) {
      Ref<engine::SceneObject> object = engine::SceneObject::Create("Agent");
      object->transform().SetPosition(End(i, 0));
      agents.push_back(object->AddComponent<NavMeshAgent>());
      agents.back()->SetDestination(End(i, 1));
    }
    for (auto _ : state) {
      engine::NavWorld::Get().UpdateAgents(kFrame);
      for (int i = 0; i < kAgents; ++i) {
        if (agents[i]->velocity().sqrMagnitude() > 0) continue;
        legs[i] ^= 1;
        agents[i]->SetDestination(End(i, legs[i] ^ 1));
      }
    }
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
  }
  engine::StaticState::ResetAll();
}
BENCHMARK(BM_TwentyAgentsUpdate)->Unit(benchmark::kMicrosecond);

// Target: one path query across the arena, through the wall's detour and over the gap's link,
// in <= 50 us.
void BM_PathQueryAcrossArena(benchmark::State& state) {
  try {
    if (!LoadArena()) return state.SkipWithError("no navigation mesh");
    engine::NavMeshPath path;
    for (auto _ : state) {
      engine::NavMesh::CalculatePath({-18, 0, -18}, {18, 0, 18}, engine::NavMesh::AllAreas, path);
      benchmark::DoNotOptimize(path.corners().data());
    }
    if (path.status() != engine::NavMeshPathStatus::PathComplete) {
      state.SkipWithError("the path does not cross the arena");
    }
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
  }
  engine::StaticState::ResetAll();
}
BENCHMARK(BM_PathQueryAcrossArena)->Unit(benchmark::kMicrosecond);

// A map as wide as the largest one, 465 units, centred on the origin: on a 40-unit grid, two cells
// in three hold a building (walls with a door, an upper floor reached by a ramp, a roof, crates
// beside it) and the others cover (crates and low walls). About 1,100 boxes.
constexpr const char* kLargeMap = "LargeTestMap";
constexpr float kLargeMapWidth = 465.0f;

nlohmann::json Box(const std::string& name, Vector3 position, Vector3 scale, const char* material,
                   float pitch = 0) {
  return {{"name", name},
          {"layer", 31},
          {"transform",
           {{"position", {position.x, position.y, position.z}},
            {"rotation", {pitch, 0, 0}},
            {"scale", {scale.x, scale.y, scale.z}}}},
          {"components",
           {{{"type", "BoxCollider"}},
            {{"type", "MeshRenderer"}, {"mesh", "Cube"}, {"material", material}}}}};
}

void AddBuilding(nlohmann::json& objects, const std::string& id, float x, float z) {
  const float w = 14, d = 10, h = 6, t = 0.4f, door = 1.6f;
  objects.push_back(Box(id + "N", {x, h / 2, z + d / 2}, {w, h, t}, "Maps/Brick"));
  objects.push_back(Box(id + "E", {x + w / 2, h / 2, z}, {t, h, d}, "Maps/Brick"));
  objects.push_back(Box(id + "W", {x - w / 2, h / 2, z}, {t, h, d}, "Maps/Brick"));
  const float side = (w - door) / 2;
  objects.push_back(
      Box(id + "S0", {x - (door + side) / 2, h / 2, z - d / 2}, {side, h, t}, "Maps/Brick"));
  objects.push_back(
      Box(id + "S1", {x + (door + side) / 2, h / 2, z - d / 2}, {side, h, t}, "Maps/Brick"));
  // The upper floor over the northern third, reached by a ramp that starts clear of the door wall.
  objects.push_back(Box(id + "Upper", {x, h / 2, z + 3.25f}, {w, 0.3f, 3.5f}, "Maps/Wood"));
  objects.push_back(Box(id + "Ramp", {x - 4, 1.45f, z - 0.75f}, {2, 0.3f, 5.5f}, "Maps/Wood", -35));
  objects.push_back(Box(id + "Roof", {x, h, z}, {w + t, 0.3f, d + t}, "Maps/Concrete"));
  objects.push_back(Box(id + "C0", {x + w / 2 + 2, 0.8f, z - 3}, {1.6f, 1.6f, 1.6f}, "Maps/Wood"));
  objects.push_back(Box(id + "C1", {x - w / 2 - 2, 0.8f, z + 2}, {1.6f, 1.6f, 1.6f}, "Maps/Wood"));
}

void AddCover(nlohmann::json& objects, const std::string& id, float x, float z) {
  for (int i = 0; i < 6; ++i) {
    const float dx = static_cast<float>(i % 3) * 6 - 6, dz = static_cast<float>(i / 3) * 8 - 4;
    objects.push_back(
        Box(id + "C" + std::to_string(i), {x + dx, 0.8f, z + dz}, {1.6f, 1.6f, 1.6f}, "Maps/Wood"));
  }
  objects.push_back(Box(id + "L0", {x, 0.5f, z + 10}, {4, 1, 0.5f}, "Maps/Concrete"));
  objects.push_back(Box(id + "L1", {x, 0.5f, z - 10}, {4, 1, 0.5f}, "Maps/Concrete"));
}

nlohmann::json LargeMap() {
  nlohmann::json objects = nlohmann::json::array();
  objects.push_back(
      Box("Ground", {0, -0.5f, 0}, {kLargeMapWidth, 1, kLargeMapWidth}, "Maps/Concrete"));
  for (int i = 0; i < 11; ++i) {
    for (int j = 0; j < 11; ++j) {
      const std::string id = "Cell" + std::to_string(i) + "_" + std::to_string(j);
      const float x = -200.0f + 40.0f * static_cast<float>(i);
      const float z = -200.0f + 40.0f * static_cast<float>(j);
      if ((i + j) % 3 == 0) {
        AddCover(objects, id, x, z);
      } else {
        AddBuilding(objects, id, x, z);
      }
    }
  }
  return {{"objects", objects}};
}

// Loads the large map; the geometry its load collected for the mesh.
engine::NavMeshBuildInput LoadAndCollect() {
  engine::NavMeshBuildInput input;
  const int listener = engine::SceneManager::AddSceneLoadedListener(
      [&input](const engine::Scene&) { input = engine::NavSceneGeometry::Collect(); });
  engine::SceneManager::LoadScene(kLargeMap);
  engine::Runtime::Step();
  engine::SceneManager::RemoveSceneLoadedListener(listener);
  return input;
}

std::filesystem::path LargeMapFolder() {
  return std::filesystem::temp_directory_path() / ("fps-navbench-" + std::to_string(getpid()));
}

// The large map written to a folder of its own and, when `baked`, its mesh baked beside it.
bool InstallLargeMap(bool baked) {
  engine::StaticState::ResetAll();
  engine::Log::ClearSinks();
  engine::SceneFiles::Install();
  const std::filesystem::path folder = LargeMapFolder();
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "build.json") << R"({"scenes": [")" << kLargeMap << R"("]})";
  std::ofstream(folder / (std::string(kLargeMap) + ".json")) << LargeMap().dump();
  engine::SceneFiles::SetFolder(folder);
  const std::filesystem::path file = engine::NavWorld::BakeFile(kLargeMap);
  std::filesystem::remove(file);
  if (!baked) return true;
  const engine::NavMeshBuildInput input = LoadAndCollect();
  std::string error;
  const auto mesh = engine::NavMeshBuilder::Bake(input, error);
  return mesh && engine::NavMeshFile::Write(file, *mesh, engine::NavWorld::Stamp(input), error);
}

void RemoveLargeMap() {
  std::filesystem::remove_all(LargeMapFolder());
  engine::StaticState::ResetAll();
}

// One load of the large map: its objects made and its mesh read or built.
void LoadLargeMap(benchmark::State& state, bool baked) {
  try {
    if (!InstallLargeMap(baked)) return state.SkipWithError("the large map could not be baked");
    for (auto _ : state) {
      engine::SceneManager::LoadScene(kLargeMap);
      engine::Runtime::Step();
      if (!engine::NavMesh::isBuilt()) return state.SkipWithError("no navigation mesh");
    }
    const dtNavMesh* mesh = engine::NavWorld::Get().mesh();
    int tiles = 0, polygons = 0;
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
      if (const dtMeshTile* tile = mesh->getTile(i); tile->header) {
        ++tiles;
        polygons += tile->header->polyCount;
      }
    }
    state.counters["tiles"] = tiles;
    // From one corner to the upper floor of the building in the other, over many tiles.
    engine::NavMeshPath path;
    engine::NavMesh::CalculatePath({-225, 0, -225}, {205, 3.2f, 203}, engine::NavMesh::AllAreas,
                                   path);
    if (path.status() != engine::NavMeshPathStatus::PathComplete) {
      state.SkipWithError("the path does not cross the map");
    }
    state.counters["polygons"] = polygons;
    state.counters["objects"] = static_cast<double>(LargeMap()["objects"].size());
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
  }
  RemoveLargeMap();
}

// Target: the 465-unit map loaded with its baked mesh in <= 300 ms.
void BM_LargeMapLoadWithBakedMesh(benchmark::State& state) { LoadLargeMap(state, true); }
BENCHMARK(BM_LargeMapLoadWithBakedMesh)->Unit(benchmark::kMillisecond)->Iterations(10);

// Beside it: the same load when the mesh has to be built in memory.
void BM_LargeMapLoadBuildingItsMesh(benchmark::State& state) { LoadLargeMap(state, false); }
BENCHMARK(BM_LargeMapLoadBuildingItsMesh)->Unit(benchmark::kMillisecond)->Iterations(3);

// The mesh build alone, from the geometry the load collects.
void BM_LargeMapMeshBuild(benchmark::State& state) {
  try {
    if (!InstallLargeMap(false)) return state.SkipWithError("the large map could not be written");
    const engine::NavMeshBuildInput input = LoadAndCollect();
    std::string error;
    for (auto _ : state) {
      benchmark::DoNotOptimize(engine::NavMeshBuilder::Bake(input, error));
    }
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
  }
  RemoveLargeMap();
}
BENCHMARK(BM_LargeMapMeshBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

FPS_BENCHMARK_MAIN()
