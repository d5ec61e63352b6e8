/*
 * Checks when a baked mesh file is used for a scene and when it is refused in favour of a mesh
 * built in memory. A test loads the scene once to learn its stamp, writes a file whose floor lies
 * elsewhere, and loads again. Walkable ground at x = 50 then means the file was taken, at x = 0
 * that the scene's own geometry was built. The damaged files are made by changing bytes at known
 * offsets, so these must follow the file's layout.
 */
#include <gtest/gtest.h>

#include <DetourNavMesh.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/content/SceneFiles.h"
#include "engine/core/Matrix4x4.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshFile.h"
#include "engine/nav/NavSceneGeometry.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Bytes = std::vector<unsigned char>;

// Where the file's parts start: magic, version, stamp, tile grid, tile count, first tile's size.
constexpr std::size_t kTileCountAt = 8 + 4 + 16 + sizeof(dtNavMeshParams);
// The tile count and the first tile's size take four bytes each.
constexpr std::size_t kFirstTileAt = kTileCountAt + 8;

// A scene "Floor" of one 20-unit floor at the origin, loaded from a folder of its own.
class NavBakeFileTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneFiles::SetFolder(tempDir());
    // Each stream is a temporary that closes at the end of its statement, so the file is complete
    // before a scene is loaded. The floor is 1 high and centred at y = -0.5, which puts its top at
    // 0, the height that WalkableAt samples.
    std::ofstream(tempDir() / "build.json") << R"({"scenes": ["Floor"]})";
    std::ofstream(tempDir() / "Floor.json")
        << R"({"objects": [{"name": "Floor", "transform": {"position": [0, -0.5, 0]},)"
        << R"( "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]}]})";
  }

  // Loads the scene; the stamp of the geometry it collected.
  NavMeshStamp LoadFloor() {
    // Drops the messages of earlier loads, so that a later look at the log sees only this one.
    log().Clear();
    SceneManager::LoadScene("Floor");
    Step();
    return NavWorld::Stamp(NavSceneGeometry::Collect());
  }

  // The mesh of a floor 50 units east: loaded in place of the scene's, it shows the file was read.
  static Bytes FileOfFloorElsewhere(NavMeshStamp stamp) {
    NavMeshBuildInput input;
    // The same size as the scene's floor, so only the place differs: x from 40 to 60 against -10
    // to 10.
    input.AddBox(Matrix4x4::identity(), {50, -0.5f, 0}, {20, 1, 20});
    std::string error;
    const auto mesh = NavMeshBuilder::Bake(input, error);
    EXPECT_TRUE(mesh) << error;
    const std::filesystem::path file = NavWorld::BakeFile("Floor");
    EXPECT_TRUE(NavMeshFile::Write(file, *mesh, stamp, error)) << error;
    // The valid file stays where the scene load looks for it; the bytes are returned for tests
    // that go on to damage them.
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }

  // Opening the stream truncates the old file, so shortened or empty bytes leave nothing of it
  // behind.
  void WriteFile(const Bytes& bytes) {
    std::ofstream(NavWorld::BakeFile("Floor"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  }

  static bool WalkableAt(float x) {
    NavMeshHit hit;
    // Half a unit of reach is far less than the 30 units between the two floors, so one cannot
    // answer for the other.
    return NavMesh::SamplePosition({x, 0, 0}, hit, 0.5f, NavMesh::AllAreas);
  }

  // Needs the whole message, so `why` has to give the reason word for word, with the file name
  // where the message has one.
  bool Warned(const std::string& why) {
    return log().Contains(LogLevel::Warning,
                          "nav: Floor: " + why + "; building the mesh in memory");
  }
};

TEST_F(NavBakeFileTest, AMissingFileIsBuiltInMemoryAndAMatchingOneIsLoaded) {
  const NavMeshStamp stamp = LoadFloor();
  EXPECT_TRUE(Warned("no baked mesh Floor.nav"));
  EXPECT_TRUE(WalkableAt(0));

  FileOfFloorElsewhere(stamp);
  LoadFloor();
  // A file that matches is loaded without a word, so any "nav:" message means it was not.
  EXPECT_FALSE(log().Contains("nav:"));
  EXPECT_TRUE(WalkableAt(50));
  EXPECT_FALSE(WalkableAt(0));
}

// Copies the value in the machine's own byte order, at any alignment; the four bytes must already
// exist.
void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value) {
  std::memcpy(bytes.data() + at, &value, sizeof value);
}

// The first tile's header, changed by `change`, written back.
void ChangeTileHeader(Bytes& bytes, const std::function<void(dtMeshHeader&)>& change) {
  dtMeshHeader header;
  std::memcpy(&header, bytes.data() + kFirstTileAt, sizeof header);
  change(header);
  std::memcpy(bytes.data() + kFirstTileAt, &header, sizeof header);
}

// The first polygon of the first tile, changed by `change`, written back.
void ChangeFirstPolygon(Bytes& bytes, const std::function<void(dtPoly&)>& change) {
  dtMeshHeader header;
  std::memcpy(&header, bytes.data() + kFirstTileAt, sizeof header);
  // The polygons follow the vertices. The header's size is rounded up to a multiple of four (101
  // would become 104), and a vertex is three floats, 12 bytes, so 10 vertices would take 120.
  const std::size_t at = kFirstTileAt + ((sizeof header + 3) & ~3u) + 12 * header.vertCount;
  dtPoly poly;
  std::memcpy(&poly, bytes.data() + at, sizeof poly);
  change(poly);
  std::memcpy(bytes.data() + at, &poly, sizeof poly);
}

// `restamp` changes the stamp before the file is written, `damage` the finished bytes. A case uses
// one and passes `keep` for the other, so the expected reason has a single cause.
struct StaleCase {
  const char* name;
  std::function<void(NavMeshStamp&)> restamp;
  std::function<void(Bytes&)> damage;
  const char* why;
};

TEST_F(NavBakeFileTest, StaleOrDamagedFilesAreRebuiltInMemoryWithAWarning) {
  const auto keep = [](auto&) {};
  // The cuts follow the layout: the stamp covers bytes 12 to 27, so 20 falls inside it and 40
  // inside the grid after it. A thousand extra vertices would need 12000 bytes that the tile does
  // not have. Detour marks links to other tiles with the top bit of a neighbour, so 0x7ffe still
  // means a polygon of the same tile, only far past the last.
  const StaleCase cases[] = {
      {"other geometry", [](NavMeshStamp& s) { s.geometryHash ^= 1; }, keep,
       "baked from other geometry"},
      {"other settings", [](NavMeshStamp& s) { s.settingsHash ^= 1; }, keep,
       "baked with other settings"},
      {"empty", keep, [](Bytes& b) { b.clear(); }, "not a baked mesh"},
      {"wrong magic", keep, [](Bytes& b) { b[0] = 'X'; }, "not a baked mesh"},
      {"wrong version", keep, [](Bytes& b) { PutU32(b, 8, 99); }, "baked by another version"},
      {"cut in the stamp", keep, [](Bytes& b) { b.resize(20); }, "truncated"},
      {"cut in the tile grid", keep, [](Bytes& b) { b.resize(40); }, "truncated"},
      {"cut in a tile", keep, [](Bytes& b) { b.resize(b.size() - 10); }, "truncated"},
      {"bytes after the last tile", keep, [](Bytes& b) { b.push_back(0); },
       "damaged: bytes after the last tile"},
      {"more tiles than the grid holds", keep,
       [](Bytes& b) { PutU32(b, kTileCountAt, 0xffffffffu); }, "damaged tile grid"},
      {"a tile longer than the file", keep,
       [](Bytes& b) { PutU32(b, kTileCountAt + 4, 0x7fffffffu); }, "truncated"},
      {"a tile's wrong magic", keep,
       [](Bytes& b) { ChangeTileHeader(b, [](dtMeshHeader& h) { h.magic = 0; }); },
       "damaged: a tile has the wrong magic"},
      {"a tile's counts past its size", keep,
       [](Bytes& b) { ChangeTileHeader(b, [](dtMeshHeader& h) { h.vertCount += 1000; }); },
       "damaged: a tile's size disagrees with its counts"},
      {"a corner past the tile's vertices", keep,
       [](Bytes& b) { ChangeFirstPolygon(b, [](dtPoly& p) { p.verts[0] = 0xfffe; }); },
       "damaged: a polygon's corner lies outside the tile"},
      {"a neighbour past the tile's polygons", keep,
       [](Bytes& b) { ChangeFirstPolygon(b, [](dtPoly& p) { p.neis[0] = 0x7ffe; }); },
       "damaged: a polygon's neighbour lies outside the tile"},
  };
  // Taken once, with no file present; the scene does not change, so it stays valid for every case.
  const NavMeshStamp stamp = LoadFloor();
  for (const StaleCase& c : cases) {
    SCOPED_TRACE(c.name);
    NavMeshStamp written = stamp;
    c.restamp(written);
    // Starts from a fresh, whole file, so the damage of one case does not carry over to the next.
    Bytes bytes = FileOfFloorElsewhere(written);
    c.damage(bytes);
    WriteFile(bytes);
    LoadFloor();
    EXPECT_TRUE(Warned(std::string("Floor.nav: ") + c.why));
    // The warning alone is not enough: the scene must still get its own floor and nothing of the
    // refused file.
    EXPECT_TRUE(WalkableAt(0));
    EXPECT_FALSE(WalkableAt(50));
  }
}

}  // namespace
