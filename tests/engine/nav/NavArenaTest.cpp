/*
 * Loads the arena for the agent tests and stops a test at once if no mesh was built.
 */
#include "NavArenaTest.h"

#include "engine/nav/NavMesh.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void NavArenaTest::SetUp() {
  EngineTest::SetUp();
  SceneManager::LoadScene("TestArena");
  Step();
  ASSERT_TRUE(NavMesh::isBuilt());
}

Ref<NavMeshAgent> NavArenaTest::MakeAgent(Vector3 position) {
  Ref<SceneObject> object = SceneObject::Create("Agent");
  // Moved first, so the agent component is added at its starting place.
  object->transform().SetPosition(position);
  return object->AddComponent<NavMeshAgent>();
}
