/*
 * Carries the NPC side's questions and actions over to the player character, its weapon, the
 * grenade pool and the scenery effects. Each call looks up the current player or pool instance
 * afresh, so callers hold no player object between calls. When that instance is absent, questions
 * get a neutral answer and actions do nothing. The one thing kept here is the effects object,
 * which is looked up again when it is gone or inactive.
 */
#include "npc/NpcPlayerLink.h"

#include "engine/core/StaticState.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "player/body/FPSPlayer.h"
#include "player/projectiles/ExplosiveObject.h"
#include "player/projectiles/GrenadeObject.h"
#include "player/projectiles/OrbObjectPool.h"
#include "player/weapons/DropWeapon.h"
#include "player/weapons/WeaponBehavior.h"
#include "player/weapons/WeaponEffects.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"

namespace {

// Found once and kept while it lives and stays active: walking every object on each scenery hit
// cost more than the effects themselves.
engine::Ref<WeaponEffects>& SceneryEffects() {
  static engine::Ref<WeaponEffects> effects;
  return effects;
}

// The comma expression exists to run the registration during static initialisation; the stored
// true is not read. The callback empties the kept reference when static state is reset.
[[maybe_unused]] const bool kResetRegistered =
    (engine::StaticState::Register([] { SceneryEffects() = {}; }), true);

}  // namespace

bool NpcPlayerLink::Exists() { return static_cast<bool>(FPSPlayer::Instance); }

engine::Ref<engine::Transform> NpcPlayerLink::Transform() {
  if (!FPSPlayer::Instance) return {};
  return engine::Ref<engine::Transform>(FPSPlayer::Instance->transform());
}

NpcCamp NpcPlayerLink::Camp() {
  // Without a player the answer is None, so no side is mistaken for the player's.
  return FPSPlayer::Instance ? FPSPlayer::Instance->Camp : NpcCamp::None;
}

bool NpcPlayerLink::IsDead() {
  // A missing player counts as not dead; callers that need the difference must ask Exists as well.
  return FPSPlayer::Instance && FPSPlayer::Instance->hitPoints() <= 0.0f;
}

std::optional<QM01::WeaponType> NpcPlayerLink::HeldWeaponType() {
  // The weapon component is checked apart from the player, since a player may be present without
  // one.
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
  // An inactive object is replaced as well as a destroyed one. If the search finds nothing, the
  // next hit searches again.
  if (!effects || !effects->gameObject().activeInHierarchy())
    effects = engine::FindObjectOfType<WeaponEffects>();
  if (!effects) return;
  effects->BulletMarks(hit, false);
  effects->ImpactEffects(hit.collider, hit.point, false, false, hit.normal);
}

void NpcPlayerLink::Infect(const engine::Transform& target) {
  if (const engine::Ref<FPSPlayer> player = target.GetComponent<FPSPlayer>()) player->Infected();
}

bool NpcPlayerLink::ThrowGrenade(const NpcGrenadeThrow& grenade) {
  if (!OrbObjectPool::instance) return false;
  const engine::Ref<engine::SceneObject> thrown =
      OrbObjectPool::instance->SpawnPooledObj(grenade.pool, grenade.position, grenade.rotation);
  // Success means only that an object was spawned; the parts below are each set if present. The
  // damage is set only on an object that also has a GrenadeObject.
  if (!thrown) return false;
  if (const engine::Ref<engine::Rigidbody> body = thrown->GetComponent<engine::Rigidbody>())
    body->SetVelocity(grenade.velocity);
  if (const engine::Ref<GrenadeObject> fuse = thrown->GetComponent<GrenadeObject>()) {
    fuse->fuseTimeAmt = grenade.fuseTime;
    if (const engine::Ref<ExplosiveObject> blast = thrown->GetComponent<ExplosiveObject>())
      blast->explosionDamage = grenade.damage;
    if (grenade.thrower) fuse->SetNpcInformation(grenade.thrower->first, grenade.thrower->second);
  }
  return true;
}

void NpcPlayerLink::DropWeapon(engine::Vector3 position, const std::string& weaponName) {
  // Before the double colon, lookup ignores functions, so this names the DropWeapon class and not
  // the method it stands in.
  DropWeapon::CreateDropWeapon(position, weaponName, false);
}
