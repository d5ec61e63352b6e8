#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimatorParameter.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "npc/ActionManager.h"
#include "npc/GameDataType.h"
#include "npc/LiveTransformList.h"
#include "npc/NpcCamp.h"
#include "npc/NpcWeapon.h"
#include "npc/ai/GameData.h"
#include "npc/ai/GameDataEntry.h"

namespace engine {
class AimIK;
class Animator;
class Collider;
class NavMeshAgent;
class Renderer;
class Rigidbody;
class SceneObject;
}  // namespace engine

// A computer-controlled character: blackboard and action manager, health, camp and weapon, and
// the body's own frame step (facing, sight, animation, blink, HP bar, parachute).
//
// Its code is split by concern, all in this folder:
//   Npc.cpp           set-up, weapons and the attack target
//   NpcFrameStep.cpp  the frame step: blink, aim weight, animation, HP bar, parachute
//   NpcHit.cpp        hits, damage, death, drops, kill reports and infection
//   NpcSight.cpp      sight, the enemy choice, fleeing and the trigger zones
class Npc : public engine::Component {
 public:
  static void Describe(engine::Fields&) {}

  Npc();

  // Creation step.
  void Awake() override;
  // The body's frame step.
  void Update() override;
  // Look zones: trigger zones the NPC's collider passes through.
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void Init(const std::string& name, std::vector<engine::Ref<engine::Transform>>* avoidPointList,
            LiveTransformList enemyList, NpcCamp npcCamp, int maxHp, float speed, bool isPve,
            bool isEnemy, float invincibleTime);
  void SetEquipWeapon(NpcWeapon weapon, float damageRatio);
  engine::Ref<engine::Transform> GetWeapon(NpcWeapon weapon) const;
  engine::Ref<engine::Transform> CreateWeapon(const std::string& name);
  void SetTargetPosition(engine::Ref<engine::Transform> targetTransform);
  void AppointAtkTarget(engine::Ref<engine::Transform> target);
  engine::Ref<engine::Transform> GetAtkTarget() const;
  bool IsPveSniper() const;
  engine::Ref<engine::Rigidbody> Rigidbody();

  // Sight and facing.
  bool HasAtkTarget();
  virtual void SetAtkEnemy();
  // `target` is the live attack target just looked up, so it is not searched for again.
  virtual void SwitchAtkEnemy(engine::Ref<engine::Transform> target);
  virtual bool CanAtk();
  virtual void SwitchForward();

  // Hits and death.
  void Hit(const std::string& enemyName, const std::string& uesedWeaponName, int damage,
           bool headShoot, engine::Vector3 StrikeDir, engine::Ref<engine::Rigidbody> hitBody);
  bool CanKill(int damage, bool headShoot, const std::string& uesedWeaponName);
  virtual void Die(engine::Vector3 StrikeDir, engine::Ref<engine::Rigidbody> hitBody);
  void Infected(const std::string& enemyName);
  void GameOver();

  // Animation and HP bar.
  virtual void SwitchAni();
  void SwitchUpAni(std::string_view aniName);
  void SwitchDownAni(std::string_view aniName);
  void ShowHp();

  // Battle-royale drop.
  void CreateParachute();
  void BrollyHop();
  void BrollyHopStart();

  ActionManager& GetActionManager() { return *actionManager_; }
  const std::string& NpcName() const { return npcName_; }
  NpcCamp CurCamp() const { return curCamp_; }
  int MaxHp() const { return maxHp_; }
  int Hp() const { return m_Hp; }
  NpcWeapon EquipWeapon() const { return equipWeapon_; }
  bool IsGameOver() const { return isGameOver_; }
  bool IsFindPlayer() const { return isFindPlayer_; }
  void SetIsFindPlayer(bool value) { isFindPlayer_ = value; }
  float InvincibleTime() const { return invincibleTime_; }
  const Hx::AI::GameDataPtr& GameData() const { return m_GameData; }

  int Id = 0;
  float speedRatio = 1.0f;
  bool isInvincible = false;
  float MoveSpeed = 3.5f;
  bool IsShootTarget = true;
  std::vector<engine::Ref<engine::Transform>> WeaponList;
  bool StartFalling = false;
  bool isLanding = false;
  bool isOpenParachute = false;
  engine::Ref<engine::Transform> Plane;
  engine::Ref<engine::Transform> FallPoint;
  engine::Ref<engine::SceneObject> Parachute;
  float ReloadCD = 0.0f;
  float InPoison = 0.0f;

  Hx::AI::GameDataPtr m_GameData;
  // The mode manager's lists, shared: the manager keeps editing them during the match.
  LiveTransformList m_EnemyList;
  std::vector<engine::Ref<engine::Transform>>* m_AvoidPointList = nullptr;
  engine::Ref<engine::Transform> m_LookPos;
  engine::Vector3 m_Forward;
  engine::Ref<engine::Animator> m_Animator;
  engine::Ref<engine::NavMeshAgent> m_NavMeshAgent;
  float m_SearchEmenyCd = 0.0f;
  engine::Ref<engine::AimIK> m_AimIK;
  engine::Ref<engine::Transform> m_IKTarget;
  engine::Ref<engine::Transform> m_MuzzleFlash;
  bool m_IsLoseTheGrenade = false;
  engine::Vector3 m_NavMeshAgentForward;
  bool m_IsPve = false;
  float m_Range = 0.0f;
  float m_Speed = 1.0f;
  float m_ShowHpTime = 0.0f;
  // The body renderer; its own material instance is the one the blink tints.
  engine::Ref<engine::Renderer> m_Material;
  float m_MaterialColorIndex = 1.0f;
  float m_MaterialColorPluMminus = -1.0f;
  float m_FindEnemyTime = 0.0f;

 protected:
  void SetHp(int value);
  void SetIsGameOver(bool value) { isGameOver_ = value; }
  // The player is an enemy unless it shares this NPC's camp; with no player nobody is.
  bool m_IsEnemy() const;
  ActionEnum CurLabel() const { return actionManager_->CurActionLabel(); }
  void SwitchTo(ActionEnum label) { actionManager_->ExcuteNewState(label); }
  void SetAtkTarget(engine::Ref<engine::Transform> target);
  // The transform the blackboard holds under the entry's key, in place; null when the key is
  // missing.
  engine::Ref<engine::Transform>* HeldTransform(Hx::AI::GameDataEntry& entry) const;
  // The held attack target while it is listed and alive, in place; one no longer listed is let
  // go.
  const engine::Ref<engine::Transform>* LiveAtkTarget();
  // As LiveAtkTarget, but a target let go only empties its key, which the frame step drops at its
  // end (DropLapsedAtkTarget) unless a target is set first. A bot that sees nobody sets an empty
  // target every frame, and dropping the key and adding it back cost two allocations each time.
  const engine::Ref<engine::Transform>* SightAtkTarget();
  void DropLapsedAtkTarget();
  // The sight line from this NPC's eye to the target's aim point is clear of cover.
  bool CanSee(const engine::Transform& target) const;
  float SqrDistanceTo(const engine::Transform& target) const;
  // The first active transform of that name at or below this NPC.
  engine::Ref<engine::Transform> FindBelow(std::string_view name);
  void MakeActionManager();
  void ApplyRagdoll();
  void PlayDistanceSound(const std::string& soundName, float range) const;
  void RemoveFromRadar();
  void SendRemovePveSniperTip();
  bool IsDeadTarget(const engine::Transform& target) const;
  bool IsListed(const engine::Transform& target, const LiveTransformList::List& enemies) const;
  // The random counter-attack of a surprised NPC: a throw, a squatting or a running shot.
  void CounterAttack();

 private:
  void AddKillTips(const std::string& killerName, const std::string& victimName, bool isEnemy,
                   const std::string& weaponName, bool headShoot);
  void DropGun();
  int ClampPveDamage(int damage, const std::string& uesedWeaponName) const;
  // The kill report names the two sniper rifles alike.
  static std::string ReportedWeaponName(const std::string& uesedWeaponName);
  // What a hit takes off: clamped in PVE (except grenades), never negative, doubled on the head.
  int DealtDamage(int damage, bool headShoot, const std::string& weaponName) const;
  void Blink();
  void ParachuteStep();
  // Down on a wall top or a roof, on mesh it cannot leave on foot: drops to the ground beside
  // it that its landing point reaches.
  void DropToReachableGround();
  void AimWeightStep();
  void FleeWhenClose(bool setTarget, engine::Ref<engine::Transform> target);

  // In place: the frame step and the mode managers ask it about every bot each frame.
  std::optional<ActionManager> actionManager_;
  std::string npcName_;
  NpcCamp curCamp_ = NpcCamp::Terrorist;
  int maxHp_ = 150;
  int m_Hp = 150;
  NpcWeapon equipWeapon_ = NpcWeapon::M9;
  bool isGameOver_ = false;
  bool isFindPlayer_ = false;
  float invincibleTime_ = 0.0f;
  engine::Ref<engine::Rigidbody> m_Rigidbody;
  // The body on the target last asked after: the same target is asked about every frame, and a
  // search of its components each time costs more than the question.
  mutable engine::Ref<Npc> askedTargetNpc_;
  // Where the target last stood in the enemy list: the list changes only on deaths and spawns,
  // so the check that the target is still listed mostly needs one look.
  mutable std::size_t listedAt_ = 0;
  // The attack target's key is held empty within the frame step and goes at its end.
  bool atkTargetLapsed_ = false;
  // The frame step reads both targets every frame.
  mutable Hx::AI::GameDataEntry atkTarget_{GameDataKey(GameDataType::AtkTarget)};
  mutable Hx::AI::GameDataEntry moveTarget_{GameDataKey(GameDataType::MoveTarget)};
  // Set every frame, so kept with their places in the animator's controller.
  engine::AnimatorParameter moveZ_{"MoveZ"};
  engine::AnimatorParameter jump_{"Jump"};
};
