/*
 * Tests where the camera settles in first and third person, and how far scenery pulls it in. The
 * game mode decides the starting view, so each test picks it through Spawn, then lets many steps
 * pass before comparing positions, because the camera takes time to arrive.
 */
#include "player/CameraControl.h"

#include "PlayerFixture.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "profile/GameInfoProxy.h"

using engine::Ref;
using engine::Vector3;

namespace {

class CameraControlTest : public PlayerFixture {
 protected:
  void Spawn(GameMode mode) {
    // The mode is set before the player and the camera control exist, so both start under it.
    QM01::GameInfoProxy::Instance().GameMode = mode;
    SpawnPlayer();
    camera = engine::Camera::main()->gameObject().AddComponent<CameraControl>();
    Step(2);
  }

  Vector3 CameraPos() { return camera->transform().position(); }
  Vector3 PlayerPos() { return player().transform().position(); }

  Ref<CameraControl> camera;
};

TEST_F(CameraControlTest, OutsideTheBattleRoyaleTheViewStaysAtTheEyes) {
  Spawn(GameMode::Team);
  Step(120);
  EXPECT_FALSE(camera->thirdPersonActive);
  EXPECT_EQ(camera->playerObj, Ref<engine::SceneObject>(player().gameObject()));
  const Vector3 eyes = PlayerPos() + Vector3::up() * walker().midPos;
  EXPECT_LT(Vector3::Distance(CameraPos(), eyes), 0.05f);
}

TEST_F(CameraControlTest, TheBattleRoyaleStartsBehindThePlayerAndLandsInFirstPerson) {
  Spawn(GameMode::BattleGrounds);
  Step(120);
  ASSERT_TRUE(camera->thirdPersonActive);
  EXPECT_NEAR(camera->smoothedDistance, 0.65f * camera->maxZoom, 0.01f);
  const Vector3 behind = CameraPos() - PlayerPos();
  // The facing has length 1, so the dot product is the distance along it; below -5 means more than
  // 5 units behind the player.
  EXPECT_LT(Vector3::Dot(behind, player().transform().forward()), -5.0f);

  camera->SwitchTps();
  Step();
  EXPECT_TRUE(camera->thirdPersonActive) << "the way back takes its time";
  // Stops as soon as the switch is done; 240 steps bound a switch that never ends, which the next
  // check then reports.
  for (int i = 0; i < 240 && camera->thirdPersonActive; ++i) Step();
  EXPECT_FALSE(camera->thirdPersonActive);
  EXPECT_FALSE(camera->tpSwitching);
  Step(60);
  const Vector3 eyes = PlayerPos() + Vector3::up() * walker().midPos;
  EXPECT_LT(Vector3::Distance(CameraPos(), eyes), 0.05f);
}

TEST_F(CameraControlTest, SceneryPullsTheOrbitCameraIn) {
  Spawn(GameMode::Team);
  camera->zoomDistance = 6.5f;
  const Vector3 pivot = PlayerPos() + Vector3::up() * 2.0f;
  struct Case {
    const char* tag;
    float pull;
  };
  // A wall 3 units behind: the sphere of radius 0.3 stops 2.7 along, 0.5 more in front.
  for (const Case& c :
       {Case{"", 2.7f - 6.5f - 0.5f}, Case{"Usable", 0.0f}, Case{"NoHitMark", 0.0f}}) {
    // The box is 0.2 thick and centred 3.1 back, so its near face is 3.0 from the pivot. The
    // untagged wall gives 2.7 - 6.5 - 0.5 = -4.3, which leaves the camera 2.2 from the pivot.
    Ref<engine::SceneObject> wall = AddBox(pivot + Vector3{0.0f, 0.0f, -3.1f}, {4, 4, 0.2f}, c.tag);
    EXPECT_NEAR(camera->AdjustLineOfSight(pivot, Vector3::back()), c.pull, 0.05f) << c.tag;
    engine::DestroyImmediate(wall);
    // Brings the physics scene up to date, so the next query does not meet the wall just
    // destroyed.
    engine::Physics::SyncTransforms();
  }
  EXPECT_FLOAT_EQ(camera->AdjustLineOfSight(pivot, Vector3::back()), 0.0f);
}

}  // namespace
