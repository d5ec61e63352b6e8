#include "npc/NpcPlayerLink.h"

#include "engine/core/StaticState.h"
#include "engine/scene/Lifetime.h"
#include "player/FPSPlayer.h"
#include "player/WeaponEffects.h"
#include "player/weapons/WeaponBehavior.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"

namespace {

// Found once and kept while it lives and stays active: walking every object on each scenery hit
// cost more than the effects themselves.
engine::Ref<WeaponEffects>& SceneryEffects() {
  static engine::Ref<WeaponEffects> effects;
  return effects;
}

[[maybe_unused]] const bool kResetRegistered =
    (engine::StaticState::Register([] { SceneryEffects() = {}; }), true);

}  // namespace

bool NpcPlayerLink::Exists() { return static_cast<bool>(FPSPlayer::Instance); }

engine::Ref<engine::Transform> NpcPlayerLink::Transform() {
  if (!FPSPlayer::Instance) return {};
  return engine::Ref<engine::Transform>(FPSPlayer::Instance->transform());
}

NpcCamp NpcPlayerLink::Camp() {
  return FPSPlayer::Instance ? FPSPlayer::Instance->Camp : NpcCamp::None;
}

bool NpcPlayerLink::IsDead() {
  return FPSPlayer::Instance && FPSPlayer::Instance->hitPoints() <= 0.0f;
}

std::optional<QM01::WeaponType> NpcPlayerLink::HeldWeaponType() {
  if (!FPSPlayer::Instance || !FPSPlayer::Instance->WeaponBehaviorComponent) return std::nullopt;
  return FPSPlayer::Instance->WeaponBehaviorComponent->WeaponType;
}

const std::string& NpcPlayerLink::ProfileName() {
  return QM01::PlayerModelProxy::Instance().PlayerModel().CurName();
}

void NpcPlayerLink::ApplyDamage(engine::Vector3 enemyForward, const std::string& enemyName,
                                const std::string& uesedWeaponName, int damage, bool headShoot) {
  if (FPSPlayer::Instance)
    FPSPlayer::Instance->ApplyDamage(enemyForward, enemyName, uesedWeaponName, damage, headShoot);
}

void NpcPlayerLink::SceneryHitEffects(const engine::RaycastHit& hit) {
  engine::Ref<WeaponEffects>& effects = SceneryEffects();
  if (!effects || !effects->gameObject().activeInHierarchy())
    effects = engine::FindObjectOfType<WeaponEffects>();
  if (!effects) return;
  effects->BulletMarks(hit, false);
  effects->ImpactEffects(hit.collider, hit.point, false, false, hit.normal);
}
