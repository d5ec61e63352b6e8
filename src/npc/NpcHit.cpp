// Hits, damage, death, drops and kill reports of the NPC body.
#include <algorithm>
#include <vector>

#include "engine/anim/AimIK.h"
#include "engine/anim/Animator.h"
#include "engine/anim/FullBodyBipedIK.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameDispatcher.h"
#include "framework/ViewDispatcher.h"
#include "hud/GamePanelMediator.h"
#include "match/SystemEnum.h"
#include "npc/AIConfig.h"
#include "npc/BodyName.h"
#include "npc/Npc.h"
#include "npc/NpcPlayerLink.h"
#include "npc/NpcViewEvents.h"
#include "profile/MatchState.h"

using engine::Payload;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

namespace {

// A lower bound only: a hit below the floor is lifted to it, a larger one passes unchanged.
int Raise(int d, int floor) { return d < floor ? floor : d; }

}  // namespace

int Npc::ClampPveDamage(int d, const std::string& uesedWeaponName) const {
  const int M = maxHp_;
  // The held type is asked first, so the weapon names further down count only when the player
  // holds none of these three types or there is no player weapon.
  const std::optional<QM01::WeaponType> type = NpcPlayerLink::HeldWeaponType();
  if (type == QM01::WeaponType::Pistol) {
    // With 1000 maximum HP a pistol hit is kept between 100 and 500: 30 becomes 100 and 700
    // becomes 500.
    const int cap = static_cast<int>(static_cast<float>(M) * 0.5f);
    return d > cap ? cap : Raise(d, M / 10);
  }
  if (type == QM01::WeaponType::Sniper) return Raise(d, M / 5);
  if (type == QM01::WeaponType::Assault) {
    // With 1000 maximum HP the range is 58 to 400, the floor being rounded down by the integer
    // division.
    const int cap = static_cast<int>(static_cast<float>(M) * 0.4f);
    return d > cap ? cap : Raise(d, M / 17);
  }
  if (uesedWeaponName == "BOW" || uesedWeaponName == "CROSSBOW") return Raise(d, M / 5);
  if (uesedWeaponName == "M870" || uesedWeaponName == "XM1014") return Raise(d, M / 48);
  return d;
}

void Npc::Hit(const std::string& enemyName, const std::string& uesedWeaponName, int damage,
              bool headShoot, Vector3 StrikeDir, Ref<engine::Rigidbody> hitBody) {
  const GameMode mode = QM01::MatchState::Current().CurGameMode();
  if (QM01::MatchState::Current().IsGameOver() || CurLabel() == ActionEnum::Die ||
      invincibleTime_ > 0.0f || isInvincible) {
    return;
  }
  // SetAtkEnemy does nothing until this is set, so a first hit that gets through also wakes the
  // search for targets.
  IsShootTarget = true;
  const std::string weaponName = ReportedWeaponName(uesedWeaponName);
  // The HP must be stored before the death test below, and ShowNpcHp is refreshed on the way if
  // the bar is showing.
  SetHp(m_Hp - DealtDamage(damage, headShoot, weaponName));
  if (m_Animator) m_Animator->SetTrigger("Hit");

  if (m_Hp <= 0) {
    Die(StrikeDir, hitBody);
    // The third argument describes the victim, not the killer: it is true when this body is on the
    // Terrorist side.
    AddKillTips(enemyName, npcName_, curCamp_ == NpcCamp::Terrorist, weaponName, headShoot);
    return;
  }
  // Only the player's own hits, told by the profile name, draw an answer here, and only once the
  // body has landed. A throw already under way is not broken off.
  if (mode == GameMode::BattleGrounds && !isLanding && enemyName == NpcPlayerLink::ProfileName()) {
    SetAtkTarget(NpcPlayerLink::Transform());
    if (CurLabel() != ActionEnum::ThrowGrenades) CounterAttack();
  }
}

void Npc::CounterAttack() {
  // A grenade already in hand is thrown at once; otherwise the roll is compared with SquatRate as
  // a percentage to choose between crouching and running fire.
  if (CurLabel() == ActionEnum::HoldGrenadeMoveToHidePoint) {
    SwitchTo(ActionEnum::ThrowGrenades);
  } else {
    SwitchTo(engine::Random::Range(0, 100) < AIConfig::SquatRate ? ActionEnum::SquatShoot
                                                                 : ActionEnum::MoveRunShoot);
  }
}

// The same rule as Hit, so a kill that is foreseen (the close-up of the last kill) always
// happens.
bool Npc::CanKill(int damage, bool headShoot, const std::string& uesedWeaponName) {
  if (CurLabel() == ActionEnum::Die || invincibleTime_ > 0.0f) return false;
  // Equal counts as a kill because Hit calls Die at zero HP: a head shot of 50 against 100 HP
  // deals 100 and is enough.
  return DealtDamage(damage, headShoot, ReportedWeaponName(uesedWeaponName)) >= m_Hp;
}

std::string Npc::ReportedWeaponName(const std::string& uesedWeaponName) {
  return uesedWeaponName == "AWM" ? "AWP" : uesedWeaponName;
}

// The head shot doubles the damage after the PVE limits, so it can pass the cap: a pistol hit
// capped at 500 of 1000 HP deals 1000 to the head and kills. Grenades skip the limits.
int Npc::DealtDamage(int damage, bool headShoot, const std::string& weaponName) const {
  if (QM01::MatchState::Current().CurGameMode() == GameMode::PVE && weaponName != "Grenade")
    damage = ClampPveDamage(damage, weaponName);
  // A negative hit must not heal.
  return std::max(damage, 0) * (headShoot ? 2 : 1);
}

void Npc::ApplyRagdoll() {
  // An animator left running would keep posing the bones against the physics.
  if (m_Animator) m_Animator->SetEnabled(false);
  for (const Ref<engine::Rigidbody>& body : GetComponentsInChildren<engine::Rigidbody>(true)) {
    body->isKinematic = false;
  }
  if (m_AimIK) m_AimIK->SetEnabled(false);
  if (Ref<engine::FullBodyBipedIK> ik = GetComponent<engine::FullBodyBipedIK>())
    ik->SetEnabled(false);
  if (Ref<engine::Collider> own = GetComponent<engine::Collider>()) own->SetEnabled(false);
  // This has to follow the loop, which frees every rigidbody it finds. The root stays put while
  // the limbs fall, and with its collider off it does not push them.
  if (Ref<engine::Rigidbody> own = Rigidbody()) own->isKinematic = true;
}

void Npc::PlayDistanceSound(const std::string& soundName, float range) const {
  float volume = 1.0f;
  if (Ref<engine::Camera> camera = engine::Camera::main()) {
    const float d =
        engine::Vector3::Distance(transform().position(), camera->transform().position());
    // The volume falls in a straight line to silence at range, which must not be zero: 10 units
    // away with a range of 40 gives 0.75. Without a main camera it stays at full volume.
    volume = std::max(0.0f, (range - d) / range);
  }
  QM01::MatchState::Current().PlaySound(soundName, volume);
}

void Npc::RemoveFromRadar() {
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(NpcViewEvents::RemoveNpcToRader,
                                                        Payload(Ref<Transform>(transform())));
}

void Npc::SendRemovePveSniperTip() {
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(NpcViewEvents::RemovePveSniperTip,
                                                        Payload(Ref<Transform>(transform())));
}

void Npc::Die(Vector3 StrikeDir, Ref<engine::Rigidbody> hitBody) {
  const GameMode mode = QM01::MatchState::Current().CurGameMode();
  // The label changes first: from here on Update and Hit return early, so the body cannot die
  // twice.
  SwitchTo(ActionEnum::Die);
  ApplyRagdoll();
  if (m_IKTarget) engine::Destroy(Ref<engine::SceneObject>(m_IKTarget->gameObject()));
  if (IsPveSniper()) SendRemovePveSniperTip();
  if (mode == GameMode::Team) DropGun();
  const std::string sound = "death" + std::to_string(engine::Random::Range(1, 6));
  if (mode == GameMode::MountainSnipe) {
    QM01::MatchState::Current().PlaySound(sound, 1.0f);
  } else {
    PlayDistanceSound(sound, 40.0f);
  }
  RemoveFromRadar();
  // The push comes after ApplyRagdoll because a kinematic body does not react to forces.
  if (hitBody) hitBody->AddForce(StrikeDir * 80.0f, engine::ForceMode::Impulse);
  if (mode == GameMode::BattleGrounds) {
    if (auto box = engine::ResourceFolder::Load<engine::ObjectTemplate>("Prop/Box")) {
      engine::Instantiate(box, transform().position(), transform().rotation())->name = "Box";
    }
  }
}

void Npc::DropGun() {
  // The enum's text name is what identifies the weapon to be dropped, so renaming an entry changes
  // what is asked for.
  const std::string name(engine::EnumNames<NpcWeapon>::Name(equipWeapon_));
  NpcPlayerLink::DropWeapon(transform().position() + Vector3::up() * 0.5f, name);
}

void Npc::AddKillTips(const std::string& killerName, const std::string& victimName, bool isEnemy,
                      const std::string& weaponName, bool headShoot) {
  // Both payloads are plain lists without field names, so the order of their values is a contract
  // with the receivers. The kill record carries neither the side nor the weapon.
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(
      NpcViewEvents::AddKillTips,
      Payload(std::vector<Payload>{killerName, victimName, isEnemy, weaponName, headShoot}));
  HxFramework::ECS::GameDispatcher::Instance().Dispatch(
      static_cast<int>(SystemEnum::KillRecord),
      Payload(std::vector<Payload>{killerName, victimName, headShoot}));
  if (headShoot && killerName == NpcPlayerLink::ProfileName()) {
    HxFramework::MVC::ViewDispatcher::Instance().Dispatch(NpcViewEvents::HeadShoot);
    QM01::MatchState::Current().PlaySound("headshoot", 1.0f);
  }
}

// Reports the loss like a kill but leaves m_Hp alone and uses no ragdoll: the skeleton is hidden,
// and the Infected label has no animation pair in AniOf.
void Npc::Infected(const std::string& enemyName) {
  AddKillTips(enemyName, npcName_, curCamp_ == NpcCamp::Terrorist, "ZombieArm0", false);
  if (QM05::GamePanelExpan* hud = QM05::GamePanelMediator::GamePanelExpan()) {
    hud->RemoveNpcHp(FindBelow(BodyName::Head));
  }
  if (m_Animator) m_Animator->SetEnabled(false);
  if (m_IKTarget) engine::Destroy(Ref<engine::SceneObject>(m_IKTarget->gameObject()));
  if (Ref<Transform> skeleton = transform().Find("Bip001")) skeleton->gameObject().SetActive(false);
  PlayDistanceSound("death" + std::to_string(engine::Random::Range(1, 6)), 40.0f);
  RemoveFromRadar();
  SwitchTo(ActionEnum::Infected);
  if (m_NavMeshAgent) m_NavMeshAgent->Warp(transform().position());
}

void Npc::GameOver() {
  // The dead keep their Die label; switching them to Idle would let Update run on them again.
  if (m_Hp <= 0) return;
  SwitchTo(ActionEnum::Idle);
  if (m_NavMeshAgent) {
    // Update no longer steers the agent once isGameOver_ is set, so it is halted here and its
    // remaining speed removed.
    m_NavMeshAgent->SetIsStopped(true);
    m_NavMeshAgent->SetVelocity(Vector3::zero());
  }
  isGameOver_ = true;
}
