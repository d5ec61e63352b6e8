/*
 * Turns two marker objects by hand, steps the engine and compares the angles that a component on a
 * third object has read from them.
 */
#include "player/camera/CamAndWeapAnims.h"

#include <gtest/gtest.h>

#include "engine/core/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// The markers' angles read as signed offsets every late step, and follow each turn of a marker
// even after frames in which it stood still.
class CamAndWeapAnimsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    rig = engine::SceneObject::Create("rig");
    cam = engine::SceneObject::Create("camMarker");
    weap = engine::SceneObject::Create("weapMarker");
    anims = rig->AddComponent<CamAndWeapAnims>();
    anims->camAnimObj = engine::Ref<engine::Transform>(cam->transform());
    anims->weapAnimObj = engine::Ref<engine::Transform>(weap->transform());
  }

  engine::Ref<engine::SceneObject> rig, cam, weap;
  engine::Ref<CamAndWeapAnims> anims;
};

// The angles pass through a quaternion and back, so they are compared with a small tolerance
// instead of exactly.
void ExpectAngles(Vector3 read, Vector3 expected) {
  EXPECT_NEAR(read.x, expected.x, 1e-3f);
  EXPECT_NEAR(read.y, expected.y, 1e-3f);
  EXPECT_NEAR(read.z, expected.z, 1e-3f);
}

TEST_F(CamAndWeapAnimsTest, AnglesFollowEachTurnOfTheMarkers) {
  // The repeated first turn is a marker standing still, and the last one returns to it after a
  // rest at zero. Negative angles check the sign: -10 must not read as 350.
  const Vector3 turns[] = {{-10, 20, 5}, {-10, 20, 5}, {30, -45, 0}, {0, 0, 0}, {-10, 20, 5}};
  for (const Vector3& turn : turns) {
    // The two markers turn in opposite directions, so a mix-up between them would show.
    cam->transform().SetLocalRotation(Quaternion::Euler(turn));
    weap->transform().SetLocalRotation(Quaternion::Euler(-turn));
    Step();
    ExpectAngles(anims->camAngleAnim, turn);
    ExpectAngles(anims->weapAngleAnim, -turn);
  }
  // Overwrites the result while the marker stands still: the next step must read the marker again,
  // not skip it as unchanged.
  anims->camAngleAnim = Vector3{1, 2, 3};
  Step();
  ExpectAngles(anims->camAngleAnim, turns[4]);
}

}  // namespace
