/*
 * Checks the pilot's detour verdict on a small navigation mesh built afresh for each case. The
 * fixture lays out boxes and builds the mesh from them, then the parameterised test asks about one
 * pair of points.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "PlayerPilot.h"
#include "engine/core/Vector3.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "support/GameTest.h"

namespace {

using engine::Vector3;

struct DetourCase {
  const char* name;
  Vector3 from;
  Vector3 to;
  bool detoured;
};

void PrintTo(const DetourCase& c, std::ostream* os) { *os << c.name; }

// A floor cut by a long wall with a gap at its far end, and a block standing on its own.
class PilotDetour : public GameTest, public ::testing::WithParamInterface<DetourCase> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The floor's top lies at y = 0, since its centre is at -0.5 and it is 1 high; the cases'
    // ground points use that height.
    Box({0.0f, -0.5f, 0.0f}, {80.0f, 1.0f, 80.0f});
    // Spans x from -40 to 30 on a floor that ends at 40, which leaves a gap 10 wide on the
    // positive side.
    Box({-5.0f, 2.0f, 0.0f}, {70.0f, 4.0f, 1.0f});
    Box({20.0f, 2.0f, 20.0f}, {3.0f, 4.0f, 3.0f});
    // Must come after the boxes are placed and before the mesh is built from them.
    engine::Physics::SyncTransforms();
    ASSERT_TRUE(engine::NavMesh::BuildFromScene());
  }

  static void Box(Vector3 centre, Vector3 size) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Box");
    object->SetLayer(31);
    object->transform().SetPosition(centre);
    object->AddComponent<engine::BoxCollider>()->size = size;
  }
};

TEST_P(PilotDetour, ALongWalkRoundOrNoneIsADetour) {
  EXPECT_EQ(PlayerPilot::Detoured(GetParam().from, GetParam().to), GetParam().detoured)
      << GetParam().name;
}

// Both wall pairs lie 10 apart in a straight line. From x = 25 the way round the end at x = 30 is
// roughly 15, which is no detour; from x = -20 it is roughly 100, which is one. The block's top at
// y = 4 has no walk up to it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PilotDetour,
    ::testing::Values(DetourCase{"open ground", {-20, 0, -10}, {10, 0, -20}, false},
                      DetourCase{"round the wall's end", {25, 0, -5}, {25, 0, 5}, false},
                      DetourCase{"through the wall", {-20, 0, -5}, {-20, 0, 5}, true},
                      DetourCase{"up on the block", {14, 0, 20}, {20, 4, 20}, true}),
    [](const auto& info) {
      std::string name = info.param.name;
      // Test names may hold only letters, digits and underscores, so "round the wall's end"
      // becomes "round_the_wall_s_end".
      for (char& c : name)
        if (c == ' ' || c == '\'') c = '_';
      return name;
    });

}  // namespace
