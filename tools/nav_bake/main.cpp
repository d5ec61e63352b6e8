// nav-bake: bakes the navigation mesh of each scene into "<Name>.nav" beside its scene file, so a
// scene load reads it instead of building the mesh. A scene without walkable geometry gets no file.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshFile.h"
#include "engine/nav/NavSceneGeometry.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"

namespace {

constexpr const char* kUsage =
    "usage: nav-bake [--scenes DIR] [NAME...]\n"
    "  --scenes DIR  the scene folder (default: the shipped content/Scenes)\n"
    "  NAME          scenes to bake (default: every scene of the build list)\n";

// The geometry of `name` as its load collects it, on a fresh runtime.
engine::NavMeshBuildInput Collect(const std::string& name, const std::filesystem::path& folder) {
  engine::StaticState::ResetAll();
  engine::KeyValueStore::Install(std::make_shared<engine::MemoryStore>());
  engine::SceneFiles::Install();
  engine::SceneFiles::SetFolder(folder);
  // The load's own warning about the file being rebaked says nothing here.
  engine::Log::SetEnabled(false);
  engine::NavMeshBuildInput input;
  const int listener = engine::SceneManager::AddSceneLoadedListener(
      [&input](const engine::Scene&) { input = engine::NavSceneGeometry::Collect(); });
  engine::SceneManager::LoadScene(name);
  engine::Runtime::Step();
  engine::SceneManager::RemoveSceneLoadedListener(listener);
  engine::Log::SetEnabled(true);
  return input;
}

// Writes the scene's file, or removes a stale one when nothing in it is walkable.
bool Bake(const std::string& name, const std::filesystem::path& folder) {
  const engine::NavMeshBuildInput input = Collect(name, folder);
  const std::filesystem::path file = engine::NavWorld::BakeFile(name);
  if (input.empty()) {
    std::filesystem::remove(file);
    std::printf("nav-bake: %s: no walkable geometry\n", name.c_str());
    return true;
  }
  std::string error;
  const auto mesh = engine::NavMeshBuilder::Bake(input, error);
  if (!mesh || !engine::NavMeshFile::Write(file, *mesh, engine::NavWorld::Stamp(input), error)) {
    std::fprintf(stderr, "nav-bake: %s: %s\n", name.c_str(), error.c_str());
    return false;
  }
  std::printf("nav-bake: %s: %zu tiles, %s\n", name.c_str(), mesh->tiles.size(),
              file.filename().c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path folder = engine::SceneFiles::folder();
  std::vector<std::string> names;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg == "--scenes" && i + 1 < argc) {
      folder = argv[++i];
    } else if (arg.starts_with("-")) {
      std::fputs(kUsage, stderr);
      return 2;
    } else {
      names.emplace_back(arg);
    }
  }
  try {
    engine::SceneFiles::SetFolder(folder);
    if (names.empty()) names = engine::SceneFiles().BuildList();
    bool ok = true;
    for (const std::string& name : names) ok = Bake(name, folder) && ok;
    engine::StaticState::ResetAll();
    return ok ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "nav-bake: %s\n", error.what());
    return 1;
  }
}
