#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

class FPSRigidBodyWalker;
class PlayerWeapons;
class WeaponBehavior;

// Impact particles and sounds, bullet marks, tracers and explosions of the player's weapons, the
// projectiles and the NPC bullets. One per player, on the weapon root.
class WeaponEffects : public engine::Component {
 public:
  using Clips = std::vector<std::shared_ptr<engine::AudioClip>>;

  engine::Ref<engine::SceneObject> dirtImpact, metalImpact, woodImpact, waterImpact, glassImpact,
      fleshImpact, stoneImpact;
  engine::Ref<engine::SceneObject> explosion;
  engine::Ref<engine::SceneObject> explosionObj;
  engine::Ref<engine::ParticleSystem> npcTracerParticles, playerTracerParticles, bubbleParticles;
  engine::Ref<engine::ParticleSystem> tracerParticles;

  std::vector<int> dirtMarksID, metalMarksID, woodMarksID, glassMarksID, stoneMarksID;
  std::vector<int> dirtMarksMeleeID, metalMarksMeleeID, woodMarksMeleeID;
  int markObjID = 0;

  Clips defaultImpactSounds, metalImpactSounds, woodImpactSounds, waterImpactSounds,
      glassImpactSounds, fleshImpactSounds, stoneImpactSounds;
  Clips defaultImpactSoundsMelee, metalImpactSoundsMelee, woodImpactSoundsMelee,
      fleshImpactSoundsMelee, stoneImpactSoundsMelee;
  std::shared_ptr<engine::AudioClip> hitSound;

  engine::Ref<engine::SceneObject> impactObj;
  engine::Ref<engine::ParticleSystem> partSys;
  bool rotateParticle = false;
  float randvel = 0.0f;
  int numParticlesAlive = 0;
  std::vector<engine::Particle> activeParticles;

  engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
  engine::Ref<WeaponBehavior> WeaponBehaviorComponent;
  engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;

  static void Describe(engine::Fields& f);

  // Impact particles and sound for a hit on hitcol; always true.
  bool ImpactEffects(engine::Ref<engine::Collider> hitcol, engine::Vector3 hitPoint, bool NpcAttack,
                     bool meleeAttack, engine::Vector3 rayNormal);
  // A bullet mark at a ray hit.
  void BulletMarks(const engine::RaycastHit& hit, bool meleeAttack);
  // One tracer along direction, tracerDist ahead of position.
  void BulletTracers(engine::Vector3 direction, engine::Vector3 position, float tracerDist,
                     float tracerDistSwim, bool isPlayer);
  // Restarts the explosion object at position.
  void ExplosionEffect(engine::Vector3 position);
  // Emits the system's rate; with rotateParticle the new particles fly along direction.
  void EmitRotatedParticle(engine::Ref<engine::ParticleSystem> partSysToRotate,
                           engine::Vector3 direction);

  void Start() override;

 private:
  struct Surface {
    engine::Ref<engine::SceneObject> impact;
    bool alongNormal;
    const Clips* ranged;
    const Clips* melee;
  };
  Surface SurfaceOf(const std::string& tag) const;
  const std::vector<int>& MarksOf(const std::string& tag, bool meleeAttack) const;
  void EmitChildren(engine::SceneObject& obj, engine::Vector3 direction);
};
