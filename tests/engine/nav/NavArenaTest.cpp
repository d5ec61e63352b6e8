#include "NavArenaTest.h"

#include "engine/nav/NavMesh.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

NavMeshBuildInput ArenaInput() {
  NavMeshBuildInput input;
  const Matrix4x4 world = Matrix4x4::identity();
  input.AddBox(world, {0, -0.5f, -6}, {40, 1, 28});
  input.AddBox(world, {0, -0.5f, 15}, {40, 1, 10});
  input.AddBox(world, {0, 1.5f, -4}, {12, 3, 1});
  input.AddBox(world, {14, 1, -14}, {8, 2, 8});
  input.AddBox(Matrix4x4::TRS({14, 1, -6}, Quaternion::Euler({14.036f, 0, 0}), Vector3::one()),
               Vector3::zero(), {4, 0.2f, 8.246f});
  input.AddLink({{0, 0, 7.2f}, {0, 0, 10.8f}, true, 0});
  return input;
}

}  // namespace

void NavArenaTest::SetUp() {
  EngineTest::SetUp();
  ASSERT_TRUE(NavMesh::Build(ArenaInput()));
}

Ref<NavMeshAgent> NavArenaTest::MakeAgent(Vector3 position) {
  Ref<SceneObject> object = SceneObject::Create("Agent");
  object->transform().SetPosition(position);
  return object->AddComponent<NavMeshAgent>();
}
