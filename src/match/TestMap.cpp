/*
 * Places a terrorist figure of a random model on the children of the two spawn groups and the path
 * group when the component starts, and keeps the path points in AvoidPointList. A group the map
 * does not have is passed over.
 */
#include "match/TestMap.h"

#include <string>

#include "engine/content/ObjectTemplate.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "framework/LoadManager.h"
#include "npc/Npc.h"

ENGINE_COMPONENT(TestMap)

void TestMap::Start() {
  // Clearing first keeps a repeated start from listing the points twice.
  AvoidPointList.clear();
  if (const engine::Ref<engine::SceneObject> path = engine::SceneObject::Find("PathPoint")) {
    for (int i = 0; i < path->transform().childCount(); ++i) {
      AvoidPointList.push_back(path->transform().GetChild(i));
    }
  }
  for (const char* group : {"PVPPoint01", "PVPPoint02", "PathPoint"}) PlaceFigures(group);
}

void TestMap::PlaceFigures(const char* groupName) {
  const engine::Ref<engine::SceneObject> group = engine::SceneObject::Find(groupName);
  if (!group) return;
  for (int i = 0; i < group->transform().childCount(); ++i) {
    const engine::Ref<engine::Transform> point = group->transform().GetChild(i);
    // Range leaves out its upper bound, so the model is 0, 1 or 2. A template that fails to load
    // leaves just this point empty.
    const auto body = HxFramework::LoadManager::Instance().Load<engine::ObjectTemplate>(
        "Npc/Terrorist/" + std::to_string(engine::Random::Range(0, 3)));
    if (!body) continue;
    const engine::Ref<engine::SceneObject> figure =
        engine::Instantiate(body, point->position(), point->rotation());
    // A figure, not a bot: a body the template may carry stays idle.
    if (const engine::Ref<Npc> npc = figure->GetComponent<Npc>()) npc->SetEnabled(false);
    // Warp sets the agent itself on the point, so it does not hold the figure somewhere else.
    if (const auto agent = figure->GetComponent<engine::NavMeshAgent>()) {
      agent->Warp(point->position());
    }
  }
}
