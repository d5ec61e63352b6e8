/*
 * Supplies the pieces a gun action builds its entry and frame step from. The entry reads the
 * shooter, damage and sound, finds the muzzle flash and scales the damage; the frame step then
 * runs the sight check and Fire. Fire times shots by the animator's loop count and sends each
 * bullet from the flash's position, so no shot leaves until a flash is found. The derived action
 * has to fill m_TargetTran before either frame piece can work.
 */
#include "npc/actions/GunAction.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIConfig.h"
#include "npc/Bullet.h"
#include "npc/Npc.h"
#include "npc/NpcWeapon.h"
#include "npc/actions/ActionSteps.h"
#include "profile/GameInfoProxy.h"
#include "profile/MatchState.h"
#include "sdk/Expand.h"

namespace {
constexpr float kSightCheckInterval = 0.5f;
constexpr float kFlashTime = 0.04f;
constexpr float kShotGate = 0.1f;
constexpr float kScatter = 0.2f;
constexpr float kShotRange = 12.0f;
// Only the squatting entry starts here: its reference waits for the shooting state.
constexpr float kWaitForState = -1.0f;
}  // namespace

void GunAction::Exit() {
  NpcAction::Exit();
  // FlashUpkeep runs only from Fire, so a flash still lit when the action ends has to be hidden
  // here.
  if (m_MuzzleFlash) m_MuzzleFlash->SetActive(false);
}

void GunAction::ReadSelf() {
  Guarded(GameDataType::Self, m_SelfTran);
  if (m_SelfTran) {
    m_SelfNpc = m_SelfTran->GetComponent<Npc>();
    m_AudioSource = m_SelfTran->GetComponent<engine::AudioSource>();
    QM01::MatchState::Current().AddToAudioList(m_AudioSource);
  }
  // The second read starts from a copy, so a missing key still leaves the cached transform to take
  // the animator from.
  engine::Ref<engine::Transform> self = m_SelfTran;
  Guarded(GameDataType::Self, self);
  if (self) m_Animator = self->GetComponent<engine::Animator>();
}

// A missing key keeps the value already held. ScaleDamage rewrites m_Damage in place, so this read
// has to come before it.
void GunAction::ReadShot() {
  Silent(GameDataType::Damage, m_Damage);
  Silent(GameDataType::WeaponSound, weaponSound);
}

void GunAction::FindMuzzleFlash() {
  NpcWeapon weapon{};
  if (m_MuzzleFlash || !m_SelfTran || !Silent(GameDataType::EquipWeapon, weapon)) return;
  const engine::Ref<engine::Transform> hand =
      Expand::FindAllChild(*m_SelfTran, AIConfig::RightHandPointName);
  if (!hand) return;
  // The path is relative to the hand: the weapon's enum name, a slash, then the flash's name.
  const std::string path = std::string(engine::EnumNames<NpcWeapon>::Name(weapon)) + "/" +
                           std::string(AIConfig::MuzzleFlashName);
  if (const engine::Ref<engine::Transform> flash = hand->Find(path))
    m_MuzzleFlash = engine::Ref<engine::SceneObject>(flash->gameObject());
}

void GunAction::FindTarget() {
  if (m_SearchEmenyCd > 0.0f) {
    m_SearchEmenyCd -= engine::Time::deltaTime();
    return;
  }
  // Finish only raises a flag, so a caller's frame step carries on after a blocked line and may
  // still fire this frame.
  if (m_SelfTran && m_TargetTran && ActionSteps::LineBlocked(*m_SelfTran, *m_TargetTran)) {
    Remove(GameDataType::AtkTarget);
    Finish();
  }
  m_SearchEmenyCd = kSightCheckInterval;
}

void GunAction::FlashUpkeep() {
  if (!m_MuzzleFlash || !m_MuzzleFlash->activeSelf()) return;
  // The time is tested before it is run down: with 0.03 s frames, 0.04 goes to 0.01, then -0.02,
  // and the third call hides the flash.
  if (m_FlashTime <= 0.0f)
    m_MuzzleFlash->SetActive(false);
  else
    m_FlashTime -= engine::Time::deltaTime();
}

bool GunAction::ShootAt(engine::Vector3 aimPoint) {
  if (!m_MuzzleFlash) return false;
  m_MuzzleFlash->SetActive(true);
  m_FlashTime = kFlashTime;
  Bullet::CreateBullet(m_MuzzleFlash->transform().position(), aimPoint, m_SelfNpc, m_Damage);
  return true;
}

void GunAction::PlayShot(float volume) {
  ActionSteps::PlayWeaponSound(m_AudioSource, weaponSound, volume);
}

float GunAction::CameraVolume(float range) const {
  return m_SelfTran ? ActionSteps::CameraVolume(m_SelfTran->position(), range) : 0.0f;
}

void GunAction::Fire() {
  FlashUpkeep();
  const engine::AnimatorStateInfo state = ActionSteps::UpperState(m_Animator);
  if (!state.IsName("ShootTree")) return;
  if (m_ShootNormalizedTime == kWaitForState) m_ShootNormalizedTime = state.normalizedTime;
  if (state.normalizedTime - m_ShootNormalizedTime < kShotGate || !m_MuzzleFlash || !m_TargetTran)
    return;
  // Stepping by one whole loop, not to the current time, keeps the rhythm from drifting: a
  // reference of 3.0 fires from 3.1, then from 4.1. If the animation has run several loops ahead,
  // shots follow on successive frames until the reference catches up.
  m_ShootNormalizedTime += 1.0f;
  const engine::Vector3 scatter = engine::Random::insideUnitSphere() * (ShootSphere * kScatter);
  ShootAt(ActionSteps::AimPoint(*m_TargetTran) + scatter);
  const bool fullVolume = QM01::GameInfoProxy::Instance().GameMode == GameMode::MountainSnipe;
  PlayShot(fullVolume ? 1.0f : CameraVolume(kShotRange));
}

void GunAction::ScaleDamage() {
  const NpcCamp camp = m_SelfNpc ? m_SelfNpc->CurCamp() : NpcCamp::None;
  const ScaledDamage scaled = ActionSteps::ModeDamage(m_Damage, camp);
  m_Damage = scaled.damage;
  ShootSphere = scaled.shootSphere;
}
