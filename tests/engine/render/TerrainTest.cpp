/*
 * Covers the layer weights of a terrain from three sides: lookup by world point, direct access to
 * blocks of cells, and loading from JSON files. The lookup is forgiving, clamping points to the
 * nearest cell and answering with an empty list when there are no cells, while direct access
 * throws on a cell outside the grid. Most tests share one small grid whose weights are computed
 * from the cell's indices, so an expected value can be worked out from the cell alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/ContentError.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/EngineError.h"
#include "engine/render/Terrain.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

using engine::Terrain;
using engine::TerrainData;
using engine::Vector3;

namespace {

// A 100 x 50 terrain at (-50, 0, 10) with a 4 x 2 grid of two layers: cell (x, z) has weights
// (x / 10 + z, 1 - that), so each cell is recognisable.
std::shared_ptr<TerrainData> Grid() {
  auto data = std::make_shared<TerrainData>(4, 2, 2);
  data->size = {100, 20, 50};
  std::vector<float> weights;
  // Rows along z are outermost, then x, then the layers of one cell, which is the order
  // SetAlphamaps takes. Cell (2, 1) gets 1.2 and -0.2: the weights only have to be distinct here,
  // not lie between 0 and 1.
  for (int z = 0; z < 2; ++z) {
    for (int x = 0; x < 4; ++x) {
      const float w = x / 10.0f + z;
      weights.insert(weights.end(), {w, 1 - w});
    }
  }
  data->SetAlphamaps(0, 0, 4, 2, weights);
  return data;
}

class TerrainTest : public EngineTest {
 protected:
  // The returned reference is used after the local Refs are gone, so the tests rely on the object
  // staying alive without them.
  Terrain& MakeTerrain() {
    auto object = engine::SceneObject::Create("Terrain");
    object->transform().SetPosition({-50, 0, 10});
    auto terrain = object->AddComponent<Terrain>();
    terrain->terrainData = Grid();
    return *terrain;
  }
};

// For point (-25, 0, 35) the cell is ((-25 + 50) / 25, (35 - 10) / 25) = (1, 1), so a point on a
// border belongs to the next cell. Outside the terrain the index is clamped: x 500 gives cell 3, x
// -80 gives cell 0.
struct LookupCase {
  const char* label;
  Vector3 point;
  int cellX;
  int cellZ;
};

class TerrainLookup : public TerrainTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(TerrainLookup, ReadsTheCellUnderTheWorldPoint) {
  const LookupCase& c = GetParam();
  // The same formula as in Grid, so cell (1, 1) expects 1.1 and -0.1.
  const float w = c.cellX / 10.0f + c.cellZ;
  const std::vector<float> weights = MakeTerrain().GetTextureWeights(c.point);
  ASSERT_EQ(weights.size(), 2u);
  EXPECT_FLOAT_EQ(weights[0], w);
  EXPECT_FLOAT_EQ(weights[1], 1 - w);
}

// Cells are 25 units along x and 25 along z from the corner (-50, 10).
INSTANTIATE_TEST_SUITE_P(Cases, TerrainLookup,
                         ::testing::Values(LookupCase{"corner", {-50, 0, 10}, 0, 0},
                                           LookupCase{"firstCellEnd", {-25.01f, 3, 34.9f}, 0, 0},
                                           LookupCase{"nextCells", {-25, 0, 35}, 1, 1},
                                           LookupCase{"heightIgnored", {10, 99, 20}, 2, 0},
                                           LookupCase{"lastCell", {49.9f, 0, 59.9f}, 3, 1},
                                           LookupCase{"farEdge", {50, 0, 60}, 3, 1},
                                           LookupCase{"beyondFar", {500, 0, 900}, 3, 1},
                                           LookupCase{"beforeCorner", {-80, 0, -5}, 0, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(TerrainTest, ActiveTerrainIsTheFirstEnabledOne) {
  EXPECT_FALSE(Terrain::activeTerrain());
  Terrain& first = MakeTerrain();
  Terrain& second = MakeTerrain();
  EXPECT_EQ(Terrain::activeTerrain().get(), &first);
  // Switching off the object is enough to pass the role on to the next terrain.
  first.gameObject().SetActive(false);
  EXPECT_EQ(Terrain::activeTerrain().get(), &second);
  EXPECT_EQ(second.GetPosition(), Vector3(-50, 0, 10));
}

TEST_F(TerrainTest, WithoutDataOrCellsTheLookupIsEmpty) {
  Terrain& terrain = MakeTerrain();
  // With no cells there is nothing to clamp to, so the answer is empty and not three zero weights,
  // although the map has three layers.
  terrain.terrainData = std::make_shared<TerrainData>(0, 0, 3);
  EXPECT_TRUE(terrain.GetTextureWeights({0, 0, 0}).empty());
  terrain.terrainData = nullptr;
  EXPECT_TRUE(terrain.GetTextureWeights({0, 0, 0}).empty());
}

TEST_F(TerrainTest, AlphaMapBlocksReadRowByRowAndRefuseToReachOutside) {
  auto data = Grid();
  // The block starts at cell (2, 0) and is 2 x 2, so the pairs come from cells (2, 0), (3, 0), (2,
  // 1) and (3, 1).
  EXPECT_THAT(
      data->GetAlphamaps(2, 0, 2, 2),
      ::testing::Pointwise(::testing::FloatEq(),
                           std::vector<float>{0.2f, 0.8f, 0.3f, 0.7f, 1.2f, -0.2f, 1.3f, -0.3f}));
  // A block of no cells inside the grid is a valid request with an empty result.
  EXPECT_EQ(data->GetAlphamaps(1, 1, 0, 0), std::vector<float>{});
  // 3 + 2 reaches column 5 of 4. The block is refused as a whole and not cut to the part that
  // exists.
  EXPECT_THROW(data->GetAlphamaps(3, 0, 2, 1), engine::EngineError);
  EXPECT_THROW(data->GetCell(0, 2), engine::EngineError);
  EXPECT_THROW(data->GetCell(-1, 0), engine::EngineError);
  // One cell of two layers needs exactly 2 weights, so 3 are refused.
  EXPECT_THROW(data->SetAlphamaps(0, 0, 1, 1, {1, 2, 3}), engine::EngineError);
}

class TerrainFiles : public EngineTest {
 protected:
  // Also points the resource root at the temporary folder, so a test can load right after writing.
  void Write(const std::string& json) {
    std::filesystem::create_directories(tempDir() / "Maps");
    std::ofstream(tempDir() / "Maps" / "Field.terrain") << json;
    engine::ResourceFolder::SetRoot(tempDir());
  }
};

TEST_F(TerrainFiles, LoadSizeAndWeights) {
  Write(R"({"size": [10, 2, 20], "alphamapWidth": 2, "alphamapHeight": 1, "layers": 2,
            "weights": [1, 0, 0.25, 0.75]})");
  auto data = TerrainData::Load("Maps/Field");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->size, Vector3(10, 2, 20));
  EXPECT_EQ(data->alphamapLayers(), 2);
  // The second cell takes the second pair of the flat list, as the layers of a cell lie side by
  // side.
  EXPECT_EQ(data->GetCell(1, 0), (std::vector<float>{0.25f, 0.75f}));
}

class BrokenTerrainFile : public TerrainFiles, public ::testing::WithParamInterface<const char*> {};

TEST_P(BrokenTerrainFile, IsAContentErrorNamingTheFile) {
  Write(GetParam());
  try {
    TerrainData::Load("Maps/Field");
    // Reached when Load returns normally. An exception of another type passes the catch below and
    // fails the test as well.
    ADD_FAILURE() << "loaded";
  } catch (const engine::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("Field.terrain"), std::string::npos) << e.what();
  }
}

// Several rows aim at number limits: 1e333 is too large for a double, and 1e39 fits a double but
// not a float. 4294967297 is 2^32 + 1, which cut to 32 bits would be 1 and would seem to match its
// single weight.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTerrainFile,
    ::testing::Values(
        R"({"alphamapWidth": 1, "alphamapHeight": 1, "layers": 1, "weights": [1, 2]})",
        R"({"alphamapWidth": 1, "alphamapHeight": 1, "layers": 1, "weights": ["a"]})",
        R"({"alphamapWidth": -1, "alphamapHeight": 1, "layers": 1})",
        R"({"alphamapHeight": 1, "layers": 1})",
        R"({"alphamapWidth": 1, "alphamapHeight": 1, "layers": 0, "size": [1, 2]})",
        R"({"alphamapWidth": 1,)", R"({"alphamapWidth": 1e333, "alphamapHeight": 1, "layers": 1})",
        R"({"alphamapWidth": 1, "alphamapHeight": 1, "layers": 1, "size": [1, 1e39, 1]})",
        // Far more cells than the weights list: refused before any map is made.
        R"({"alphamapWidth": 4000, "alphamapHeight": 4000, "layers": 4000, "weights": [1]})",
        R"({"alphamapWidth": 4294967297, "alphamapHeight": 1, "layers": 1, "weights": [1]})",
        R"({"alphamapWidth": 1, "alphamapHeight": 1, "layers": 1, "weights": 5})"));

}  // namespace
