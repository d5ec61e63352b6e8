/*
 * These tests drive doors, path arrows, map figures and the match start objects through small
 * scenes built in code, and check what the components leave behind after a few frame steps. The
 * fixtures create objects dormant where a component needs its fields or children in place, wake
 * them, then call Step so that the engine callbacks run before anything is read. Door tests read
 * the outcome from the animator, the sign and the plays recorded by a silent audio backend. The
 * arrow tests compare the drawn line with the corners of the path found on a navigation mesh built
 * from two boxes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "ContentDir.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/ecs/HxGameApplication.h"
#include "match/ArrowFindPath.h"
#include "match/GameAudioControl.h"
#include "match/GameManager.h"
#include "match/InteractionItem.h"
#include "match/TestMap.h"
#include "support/GameTest.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

// The tolerance is inclusive and applies to the distance between the two points. The tests also
// pass Euler angles, which are compared as plain numbers: 0 and 360 degrees count as far apart.
bool Near(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
  return Vector3::Distance(a, b) <= tolerance;
}

// A door at the origin between two walkers: one tagged "Player", one not. Door sounds are real
// clips in a private resource folder, so each opening shows as one play.
class Door : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Plays are recorded by this backend from here on, and DoorSounds counts them later.
    engine::AudioBackend::Install(backend);
    engine::ResourceFolder::SetRoot(tempDir());
    const std::filesystem::path beep =
        std::filesystem::path(FPS_CONTENT_DIR) / "Resources" / "Test" / "Beep.wav";
    std::filesystem::create_directories(tempDir() / "Audio" / "Game");
    // Both clips are copies of the same beep, so only the clip's name tells which door sound was
    // played.
    for (const char* name : {"OpenMetaldoor", "OpenWooddoor"}) {
      std::filesystem::copy_file(beep, tempDir() / "Audio" / "Game" / (std::string(name) + ".wav"));
    }
    auto audio = SceneObject::Create("GameAudioControl");
    audio->AddComponent<engine::AudioSource>()->playOnAwake = false;
    audio->AddComponent<GameAudioControl>()->m_AudioSource =
        audio->GetComponent<engine::AudioSource>();

    // The door stays dormant until its collider, animator, door type and sign child are all in
    // place. The item finds its sign by itself, since no line here assigns Tips, so the child has
    // to be parented before Wake.
    door = SceneObject::CreateDormant("Door");
    door->AddComponent<engine::BoxCollider>()->isTrigger = true;
    door->GetComponent<engine::BoxCollider>()->size = {4, 3, 2};
    door->AddComponent<engine::Animator>();
    item = door->AddComponent<InteractionItem>();
    item->doorType = DoorType::Iron;
    tips = SceneObject::CreateDormant("Tips");
    tips->transform().SetParent(door->transform());
    door->Wake();
    Step();
  }

  // The walker starts at z -6, well outside the trigger, which reaches from z -1 to 1. This scene
  // has no floor, so gravity is off to keep the body at height 1 while it moves.
  Ref<SceneObject> Walker(const std::string& tag) {
    auto walker = SceneObject::Create("Walker");
    walker->tag = tag;
    walker->transform().SetPosition({0, 1, -6});
    auto body = walker->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    walker->AddComponent<engine::CapsuleCollider>();
    return walker;
  }

  // The yaw is the sign's local angle under the door, so the expected value stays 0 or 180 however
  // the door itself is turned.
  struct SignCase {
    Vector3 camera;
    float yaw;
  };

  // With a camera at each place in turn, the sign shows the face of that yaw.
  void ExpectSignFaces(std::initializer_list<SignCase> cases) {
    auto camera = SceneObject::Create("Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();
    for (const SignCase& c : cases) {
      camera->transform().SetPosition(c.camera);
      // The sign turns during a frame, so it is read only after a step with the camera in its new
      // place.
      Step();
      EXPECT_TRUE(Near(tips->transform().localEulerAngles(), {0, c.yaw, 0}))
          << "camera at " << c.camera.x << "," << c.camera.z;
    }
  }

  // Through the doorway and out the other side.
  void WalkThrough(const Ref<SceneObject>& walker) {
    // The velocity is set once and carries the body for all 120 steps. They must take it from z -6
    // past the trigger's far face at z 1, or the walk would end inside the doorway.
    walker->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 6});
    Step(120);
  }

  int DoorSounds() const {
    int count = 0;
    for (const auto& play : backend->plays()) {
      // rfind with start 0 matches only at the beginning of the name, so this is a prefix test
      // that accepts both door clips. Plays without a clip are skipped before the name is read.
      if (play.clip && play.clip->name().rfind("Open", 0) == 0) ++count;
    }
    return count;
  }

  std::shared_ptr<engine::SilentAudioBackend> backend =
      std::make_shared<engine::SilentAudioBackend>();
  Ref<SceneObject> door;
  Ref<SceneObject> tips;
  Ref<InteractionItem> item;
};

TEST_F(Door, StartsShutWithItsSign) {
  // A shut door is one whose animator is disabled; opening it enables the animator.
  EXPECT_FALSE(item->m_Animator->enabled());
  EXPECT_EQ(item->Tips, Ref<engine::Transform>(tips->transform()));
}

TEST_F(Door, OpensOnceForThePlayerWithItsMaterialsSound) {
  auto player = Walker("Player");
  WalkThrough(player);
  EXPECT_TRUE(item->m_Animator->enabled());
  EXPECT_FALSE(tips->activeSelf());
  EXPECT_EQ(DoorSounds(), 1);
  // Calling back() on an empty list is undefined, so the test has to stop here if nothing was
  // played.
  ASSERT_FALSE(backend->plays().empty());
  EXPECT_EQ(backend->plays().back().clip->name(), "OpenMetaldoor");

  // The player is put beyond the door and sent back through the same trigger. The count must stay
  // at 1, which shows that a second entry plays nothing.
  player->transform().SetPosition({0, 1, 6});
  player->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, -6});
  Step(120);
  EXPECT_EQ(DoorSounds(), 1) << "a door opens once";
}

TEST_F(Door, StaysShutForAnythingElse) {
  WalkThrough(Walker("Untagged"));
  EXPECT_FALSE(item->m_Animator->enabled());
  EXPECT_TRUE(tips->activeSelf());
  EXPECT_EQ(DoorSounds(), 0);
}

TEST_F(Door, SignShowsTheFaceOnTheCamerasSide) {
  // Only the sign of z decides here: {-9, 0, -3} is much further to the side than to the back and
  // still gives 180, and the camera's height changes nothing.
  ExpectSignFaces({{{0, 2, 10}, 0}, {{0, 5, -10}, 180}, {{3, 0, 9}, 0}, {{-9, 0, -3}, 180}});
}

// The face follows the door's own front, not the world's, and holds while the camera stays on
// one side.
TEST_F(Door, SignOfATurnedDoorFacesByTheDoorsFront) {
  // A yaw of 90 turns the door's front to world +x. A camera at {10, 2, -1} has a negative world
  // z, which would give 180 on an unturned door, but it is in front of this one and so gives 0.
  door->transform().SetRotation(engine::Quaternion::Euler({0, 90, 0}));
  ExpectSignFaces(
      {{{10, 2, 1}, 0}, {{10, 2, -1}, 0}, {{-10, 2, 1}, 180}, {{-10, 2, -1}, 180}, {{9, 0, 3}, 0}});
}

// A 40 x 40 floor with a wall across the middle leaving a way round at its east end.
class ArrowPath : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The floor's top lies at y 0, since its centre is at -0.5 and it is 1 thick. The wall covers
    // x -20 to 12, so the gap runs from x 12 to the floor's edge at 20. Both boxes must exist
    // before the mesh is built from the scene.
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    Box("Wall", {-4, 1.5f, 0}, {32, 3, 1});
    ASSERT_TRUE(engine::NavMesh::BuildFromScene());
    target = SceneObject::Create("Target");
    target->transform().SetPosition({-10, 0, 10});
    // The arrow is woken last, once the finder has its end point and its line renderer.
    arrow = SceneObject::CreateDormant("Arrow");
    arrow->transform().SetPosition({-10, 0, -10});
    line = SceneObject::CreateDormant("Line");
    line->transform().SetParent(arrow->transform());
    auto renderer = line->AddComponent<engine::LineRenderer>();
    finder = arrow->AddComponent<ArrowFindPath>();
    finder->moveEndPoint = target->transform();
    finder->lineRenderer = renderer;
    arrow->Wake();
  }

  static void Box(const std::string& name, Vector3 centre, Vector3 size) {
    auto box = SceneObject::Create(name);
    box->SetLayer(31);
    box->transform().SetPosition(centre);
    box->AddComponent<engine::BoxCollider>()->size = size;
  }

  // Going through the finder makes the tests look at the very renderer it draws with. The finder's
  // field must be set before the first call.
  engine::LineRenderer& lineRenderer() { return *finder->lineRenderer; }

  Ref<SceneObject> target;
  Ref<SceneObject> arrow;
  Ref<SceneObject> line;
  Ref<ArrowFindPath> finder;
};

TEST_F(ArrowPath, FollowsThePathFromBehindItsStartAndScrolls) {
  Step();
  EXPECT_TRUE(Near(line->transform().eulerAngles(), {90, 0, 0}));
  EXPECT_EQ(lineRenderer().startWidth, 0.5f);
  EXPECT_EQ(lineRenderer().endWidth, 0.5f);
  EXPECT_EQ(lineRenderer().alignment, engine::LineAlignment::TransformZ);

  // This refers to the finder's own corner list, not a copy, so it is read in full before the
  // later steps run the finder again.
  const std::vector<Vector3>& corners = finder->EnemyPath.corners();
  ASSERT_GE(corners.size(), 3u) << "the wall forces a bend";
  ASSERT_EQ(lineRenderer().positionCount(), static_cast<int>(corners.size()));
  // The line's first point is drawn 4 units behind the path's start, on the extension of the first
  // segment. With corners at z -10 and z -5 on one x, it would lie at z -14. All points are lifted
  // by 0.1.
  const Vector3 back = (corners[0] - corners[1]).normalized() * 4.0f;
  EXPECT_TRUE(Near(lineRenderer().GetPosition(0), corners[0] + back + Vector3{0, 0.1f, 0}));
  float length = 0.0f;
  for (std::size_t i = 1; i < corners.size(); ++i) {
    EXPECT_TRUE(
        Near(lineRenderer().GetPosition(static_cast<int>(i)), corners[i] + Vector3{0, 0.1f, 0}));
    length += Vector3::Distance(corners[i - 1], corners[i]);
  }
  engine::Material& material = lineRenderer().material();
  // The tiling follows the path's own length, without the 4 units added behind the start. A path
  // of 30 units gives a scale of 60, one repeat per half unit.
  EXPECT_NEAR(material.mainTextureScale().x, length / 0.5f, 1e-3f);
  const float offset = material.mainTextureOffset().x;
  Step(3);
  // The texture moves back by 2 per second, so three steps take off six frame times. The old
  // offset was saved as a number because the material reference shows the current one.
  EXPECT_NEAR(material.mainTextureOffset().x, offset - 3 * 2 * engine::Time::deltaTime(), 1e-4f);
}

TEST_F(ArrowPath, AnUnreachableTargetLeavesTheLineAsItWas) {
  Step();
  // The positions are copied, because a reference would follow later changes and make the last
  // comparison pass whatever happened.
  const std::vector<Vector3> before = lineRenderer().positions;
  ASSERT_FALSE(before.empty());
  // The floor ends at 20 units from its centre, so no path leads to this point and the corner list
  // becomes empty.
  target->transform().SetPosition({300, 0, 300});
  Step(2);
  EXPECT_TRUE(finder->EnemyPath.corners().empty());
  EXPECT_EQ(lineRenderer().positions, before);
}

class MapFigures : public GameTest {};

TEST_F(MapFigures, StandAtEverySpawnAndPathPointAndDoNothing) {
  std::vector<Vector3> spots;
  // Each spot is recorded in the order its child is made, and the final loop relies on that order
  // when it pairs agents with spots by index.
  auto group = [&spots](const char* name, std::vector<Vector3> at) {
    auto parent = SceneObject::Create(name);
    for (const Vector3& p : at) {
      auto child = SceneObject::Create("P");
      child->transform().SetParent(parent->transform());
      child->transform().SetPosition(p);
      spots.push_back(p);
    }
  };
  group("PVPPoint01", {{1, 0, 1}, {2, 0, 1}});
  group("PVPPoint02", {{-3, 0, 4}});
  group("PathPoint", {{5, 0, -5}, {6, 0, -6}});
  auto map = SceneObject::Create("TestMap")->AddComponent<TestMap>();
  Step();
  // Only the two children of PathPoint end up in the avoid list, though figures stand at all five
  // spots.
  ASSERT_EQ(map->AvoidPointList.size(), 2u);
  EXPECT_TRUE(Near(map->AvoidPointList[1]->position(), {6, 0, -6}));
  const auto agents = engine::FindObjectsOfType<engine::NavMeshAgent>(true);
  ASSERT_EQ(agents.size(), spots.size());
  for (std::size_t i = 0; i < spots.size(); ++i) {
    EXPECT_TRUE(Near(agents[i]->transform().position(), spots[i])) << i;
  }
}

// The three match roots a map scene's start object makes.
class MatchRoots : public GameTest {};

TEST_F(MatchRoots, AMapSceneBringsUpTheGameRootAndTheMatchAudio) {
  // The factory must be set before the scene loads. It returns an empty manager, so the roots come
  // up without any bots.
  GameManager::SetNpcManagerFactory([](GameMode) { return std::shared_ptr<NpcManager>(); });
  engine::SceneManager::LoadScene("Cargoship");
  Step(2);
  EXPECT_FALSE(log().Contains("is null")) << "every root template is there";
  EXPECT_TRUE(engine::FindObjectOfType<HxGameApplication>());
  EXPECT_TRUE(SceneObject::Find("GameController"));
  const Ref<GameAudioControl> audio = GameAudioControl::Instance();
  ASSERT_TRUE(audio);
  ASSERT_TRUE(audio->m_AudioSource);
  ASSERT_TRUE(audio->m_MusicSource);
  // Music loops on its own source, so the two fields must not name the same one.
  EXPECT_NE(audio->m_AudioSource, audio->m_MusicSource);
  EXPECT_TRUE(audio->m_MusicSource->loop);
}

}  // namespace
