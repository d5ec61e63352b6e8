#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/scene/ObjectRegistry.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"

// What every fuzz target shares: a clean, quiet runtime per input and a private folder for the
// files the loaders read. Header-only, since each .cpp of this folder is a target of its own.
namespace fuzz {

// Resets every static state, installs an in-memory store and silences the log.
inline void BeginInput() {
  engine::StaticState::ResetAll();
  engine::KeyValueStore::Install(std::make_shared<engine::MemoryStore>());
  engine::Log::ClearSinks();
}

// Destroys what the input built and resets the static state again.
inline void EndInput() {
  engine::ObjectRegistry::DestroyNonPersistent();
  engine::ObjectRegistry::DestroyScene(engine::ObjectRegistry::kPersistentScene);
  engine::StaticState::ResetAll();
}

// The folder for the files the loaders read: $FPS_FUZZ_DIR, which scripts/fuzz makes and removes,
// else a folder of this process's own, in memory where the system has a memory file system,
// since a disk write per input would set the pace.
inline const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    if (const char* dir = std::getenv("FPS_FUZZ_DIR"); dir && *dir)
      return std::filesystem::path(dir);
    const std::filesystem::path shm = "/dev/shm";
    const auto base =
        std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    auto path = base / ("fps-fuzz-" + std::to_string(static_cast<long>(getpid())));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

inline std::filesystem::path WriteFile(std::string_view name, const std::uint8_t* data,
                                       std::size_t size) {
  const std::filesystem::path file = Folder() / std::string(name);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return file;
}

}  // namespace fuzz
