#pragma once
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "player/projectiles/MultiDimensionalPool.h"

namespace engine {
class Collider;
class SceneObject;
class Transform;
}  // namespace engine

// The match's registry of pre-made object pools, so nothing is created or destroyed while a
// match runs. Pool 0 holds the one-shot sound objects, pool 16 the NPC grenades.
class OrbObjectPool : public engine::Component {
 public:
  static engine::Ref<OrbObjectPool> instance;

  engine::Ref<engine::Collider> FPSWalkerCapsule;
  engine::Ref<engine::Transform> myTransform;
  std::vector<MultiDimensionalPool> objRegistry;

  // The template's pool list, by pool index: resource path ("" for an unused index), size, and
  // the indices whose copies do not collide with the player.
  std::vector<std::string> poolTemplates;
  std::vector<int> poolSizes;
  std::vector<int> ignorePlayerPools;

  static void Describe(engine::Fields& f) {
    f("poolTemplates", &OrbObjectPool::poolTemplates);
    f("poolSizes", &OrbObjectPool::poolSizes);
    f("ignorePlayerPools", &OrbObjectPool::ignorePlayerPools);
  }

  // The next copy of the pool, shown and placed; none when it was destroyed or the pool is empty.
  engine::Ref<engine::SceneObject> SpawnPooledObj(int objRegIndex, engine::Vector3 spawnPosition,
                                                  engine::Quaternion spawnRotation);
  // Hides the copy back under the registry; an object the pool does not hold is left alone.
  engine::Ref<engine::SceneObject> RecyclePooledObj(int objRegIndex,
                                                    engine::Ref<engine::SceneObject> obj);

  void Awake() override;
  void Start() override;

 private:
  MultiDimensionalPool* Pool(int index);
};
