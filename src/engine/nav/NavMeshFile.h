#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/nav/NavMeshData.h"

namespace engine {

// What a baked mesh was made from: the scene's walkable geometry and the bake settings. A file
// whose stamp differs from the scene's own is stale.
struct NavMeshStamp {
  std::uint64_t geometryHash = 0;
  std::uint64_t settingsHash = 0;
  bool operator==(const NavMeshStamp&) const = default;
};

// A scene's baked mesh beside its scene file, "<Name>.nav": a magic, a version, the stamp, the
// tile grid and the tiles.
class NavMeshFile {
 public:
  static constexpr std::uint32_t kVersion = 1;

  static bool Write(const std::filesystem::path& file, const NavMeshData& mesh, NavMeshStamp stamp,
                    std::string& error);
  // The file's mesh when it is sound and carries `stamp`; otherwise nothing, and `error` says why
  // (missing, damaged, baked from other geometry or settings).
  static std::optional<NavMeshData> Read(const std::filesystem::path& file, NavMeshStamp stamp,
                                         std::string& error);
  static std::optional<NavMeshData> Parse(const unsigned char* bytes, std::size_t size,
                                          NavMeshStamp stamp, std::string& error);
};

}  // namespace engine
