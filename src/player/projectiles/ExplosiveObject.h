#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "npc/NpcCamp.h"
#include "player/scenery/ISceneryTarget.h"

namespace engine {
class AudioSource;
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

class WeaponEffects;

// The blast of a grenade, rocket, launcher round or explosive prop: area damage behind a
// line-of-sight test, push, effect and sound. ApplyDamage is the one way to set it off.
class ExplosiveObject : public engine::Component, public ISceneryTarget {
 public:
  engine::Ref<WeaponEffects> WeaponEffectsComponent;
  float explosionDamage = 200.0f;
  float damageDelay = 0.2f;
  float explosionDamageAmt = 0.0f;
  float blastForce = 15.0f;
  float radius = 7.0f;
  int blastMask = ~0;
  engine::Ref<engine::Transform> myTransform;
  bool detonated = false;
  bool audioPlayed = false;
  int objectPoolIndex = 0;
  // Objects made per shot (rockets) are destroyed after the clean-up instead of kept hidden.
  bool destroyAfterCleanUp = false;
  engine::Ref<engine::AudioSource> aSource;
  engine::Ref<engine::Collider> hitCollider;
  engine::Ref<engine::Rigidbody> hitRigidbody;
  NpcCamp m_NpcCamp = NpcCamp::Terrorist;
  std::string m_NpcName;
  std::string m_WeaponName;

  static void Describe(engine::Fields& f);

  void SetNpcInformation(NpcCamp npcCamp, const std::string& npcName,
                         const std::string& weaponName);
  // The first call detonates; later ones do nothing until the object is enabled again.
  void ApplyDamage(float damage) override;
  void ResetExplosiveObject();

  void Start() override;
  void OnEnable() override;

 private:
  engine::Sequence Blast();
  engine::Sequence CleanUp();
  void HideModel(bool hidden);
  void Strike(engine::Collider& collider);
  void Deliver(engine::Collider& collider);
  void ReleaseDecals();
};
