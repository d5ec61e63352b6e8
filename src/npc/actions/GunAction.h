#pragma once
#include <string>

#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "npc/actions/NpcAction.h"

namespace engine {
class Animator;
class AudioSource;
class NavMeshAgent;
class SceneObject;
class Transform;
}  // namespace engine

class Npc;

// What the gun actions share: the shooter's parts, the target, the muzzle flash, and the sight
// check and shot pieces of their frame step.
class GunAction : public NpcAction {
 public:
  explicit GunAction(Hx::AI::GameDataPtr gameData) : NpcAction(std::move(gameData)) {}

  void Exit() override;

  // Every 0.5 s: a target behind cover is dropped and the action ends.
  void FindTarget();
  // One bullet per loop of the shooting animation, 0.1 loop past the reference point.
  virtual void Fire();

  engine::Ref<engine::Transform> m_SelfTran;
  engine::Ref<engine::AudioSource> m_AudioSource;
  engine::Ref<Npc> m_SelfNpc;
  engine::Ref<engine::Transform> m_TargetTran;
  engine::Ref<engine::NavMeshAgent> m_NavMeshAgent;
  engine::Ref<engine::SceneObject> m_MuzzleFlash;
  engine::Ref<engine::Animator> m_Animator;
  float m_SearchEmenyCd = 0.0f;
  float m_FlashTime = 0.0f;
  float m_ShootNormalizedTime = 0.0f;
  int m_Damage = 30;
  std::string weaponSound;
  float ShootSphere = 1.0f;

 protected:
  // The shooter's transform, body and audio source, then its animator (two guarded reads).
  void ReadSelf();
  // Damage and shot sound, each when the blackboard has it.
  void ReadShot();
  // Looked up until found: once per NPC, so a later change of weapon keeps the first flash.
  void FindMuzzleFlash();
  // Hides the flash once its time is up.
  void FlashUpkeep();
  // Shows the flash and sends a bullet from it at the point; false without a flash to fire from.
  bool ShootAt(engine::Vector3 aimPoint);
  void PlayShot(float volume);
  // The mode's accuracy rule on the damage held now, the last step of an entry.
  void ScaleDamage();
  float CameraVolume(float range) const;
};
