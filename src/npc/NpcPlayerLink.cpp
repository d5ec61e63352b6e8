#include "npc/NpcPlayerLink.h"

#include "engine/scene/Lifetime.h"
#include "player/FPSPlayer.h"
#include "player/WeaponEffects.h"
#include "player/weapons/WeaponBehavior.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"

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
  engine::Ref<WeaponEffects> effects = engine::FindObjectOfType<WeaponEffects>();
  if (!effects) return;
  effects->BulletMarks(hit, false);
  effects->ImpactEffects(hit.collider, hit.point, false, false, hit.normal);
}
