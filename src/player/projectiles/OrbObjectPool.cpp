/*
 * Builds the object pools in two stages and lends their copies out by index. Awake turns the three
 * parallel setting lists into registry entries, and Start fills those entries with hidden copies
 * parented to this object. SpawnPooledObj then walks a pool as a ring, while RecyclePooledObj puts
 * a copy away early without touching the ring position. Callers reach the registry through the
 * static instance, which is set in Awake.
 */
#include "player/projectiles/OrbObjectPool.h"

#include <algorithm>

#include "engine/content/ResourceFolder.h"
#include "engine/core/StaticState.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/body/FPSPlayer.h"

ENGINE_COMPONENT(OrbObjectPool)

engine::Ref<OrbObjectPool> OrbObjectPool::instance;

namespace {

// The comma expression registers the reset during static initialisation and yields true just to
// give the constant a value. The callback clears the static reference, which would otherwise
// outlive the scene object.
const bool kInstanceResets =
    (engine::StaticState::Register([] { OrbObjectPool::instance = {}; }), true);

}  // namespace

void OrbObjectPool::Awake() {
  instance = engine::Ref<OrbObjectPool>(this);
  objRegistry.clear();
  for (std::size_t i = 0; i < poolTemplates.size(); ++i) {
    MultiDimensionalPool pool;
    // An unused index still gets an entry without a template, because callers address pools by
    // position and skipping one would shift those after it.
    if (!poolTemplates[i].empty())
      pool.objectTemplate = engine::ResourceFolder::Load<engine::ObjectTemplate>(poolTemplates[i]);
    // A size list shorter than the template list leaves the remaining pools empty.
    pool.poolSize = i < poolSizes.size() ? poolSizes[i] : 0;
    pool.ignorePlayerCollision = std::find(ignorePlayerPools.begin(), ignorePlayerPools.end(),
                                           static_cast<int>(i)) != ignorePlayerPools.end();
    objRegistry.push_back(std::move(pool));
  }
}

void OrbObjectPool::Start() {
  // Looked up before the copies are made, since the loop below needs the capsule to exempt them
  // from colliding with the player.
  if (FPSPlayer::Instance)
    FPSWalkerCapsule = FPSPlayer::Instance->GetComponent<engine::CapsuleCollider>();
  myTransform = engine::Ref<engine::Transform>(transform());
  for (MultiDimensionalPool& pool : objRegistry) {
    if (!pool.objectTemplate) continue;
    for (int n = 0; n < pool.poolSize; ++n) {
      engine::Ref<engine::SceneObject> copy =
          engine::Instantiate(pool.objectTemplate, transform().position(), transform().rotation());
      // The exemption is set per pair of colliders, so it has to be repeated for each copy.
      if (pool.ignorePlayerCollision && FPSWalkerCapsule)
        if (auto collider = copy->GetComponent<engine::Collider>())
          engine::Physics::IgnoreCollision(*collider, *FPSWalkerCapsule, true);
      copy->SetActive(false);
      pool.pooledObjs.push_back(copy);
      copy->transform().SetParent(myTransform, true);
    }
  }
}

// Gives null for an index outside the registry. The pointer refers into objRegistry and is invalid
// once that vector is rebuilt or grows.
MultiDimensionalPool* OrbObjectPool::Pool(int index) {
  if (index < 0 || index >= static_cast<int>(objRegistry.size())) return nullptr;
  return &objRegistry[static_cast<std::size_t>(index)];
}

engine::Ref<engine::SceneObject> OrbObjectPool::SpawnPooledObj(int objRegIndex,
                                                               engine::Vector3 spawnPosition,
                                                               engine::Quaternion spawnRotation) {
  MultiDimensionalPool* pool = Pool(objRegIndex);
  if (!pool || pool->pooledObjs.empty()) return {};
  // With three copies, successive calls hand out 0, 1, 2 and then 0 again.
  engine::Ref<engine::SceneObject> obj =
      pool->pooledObjs[static_cast<std::size_t>(pool->nextActive)];
  if (!obj) return {};
  obj->SetActive(true);
  obj->transform().SetPosition(spawnPosition);
  obj->transform().SetRotation(spawnRotation);
  // A plain ring: the oldest copy is taken over whether or not it was given back.
  pool->nextActive =
      pool->nextActive == static_cast<int>(pool->pooledObjs.size()) - 1 ? 0 : pool->nextActive + 1;
  return obj;
}

engine::Ref<engine::SceneObject> OrbObjectPool::RecyclePooledObj(
    int objRegIndex, engine::Ref<engine::SceneObject> obj) {
  MultiDimensionalPool* pool = Pool(objRegIndex);
  if (!pool || !obj) return obj;
  // Searching the pool keeps a foreign object from being hidden and reparented; the caller gets it
  // back unchanged.
  if (std::find(pool->pooledObjs.begin(), pool->pooledObjs.end(), obj) == pool->pooledObjs.end())
    return obj;
  // A copy may have been attached to something else while in use, so it is brought back under the
  // registry.
  obj->transform().SetParent(myTransform, true);
  obj->SetActive(false);
  return obj;
}
