/*
 * Flies an NPC's shot and settles what it strikes. CreateBullet places the tracer and fixes its
 * damage, layer mask and eye point at the moment of the shot. Each FixedUpdate asks FindHit about
 * the next stretch, then either moves on or passes the hit to OnHit and destroys the object. The
 * mask already decides which bodies can be struck, so OnHit goes by the struck object's tag and
 * makes no camp check.
 */
#include "npc/Bullet.h"

#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/Quaternion.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameLayers.h"
#include "npc/AIConfig.h"
#include "npc/BodyName.h"
#include "npc/Npc.h"
#include "npc/NpcPlayerLink.h"
#include "profile/MatchState.h"

using HxFramework::GameLayers;

ENGINE_COMPONENT(Bullet)

std::function<void(engine::Vector3, const engine::RaycastHit&)> Bullet::bodyHitWatch;

using engine::Ref;
using engine::Vector3;

namespace {

// The comma expression yields a value for the constant, which lets the registration run during
// static initialization.
const bool kRegistered =
    (engine::StaticState::Register([] { Bullet::bodyHitWatch = nullptr; }), true);

// Camp mates are left out of the mask, so shots pass through them. A Terrorist's shot meets Police
// and World, plus the player's body unless the player is a Terrorist too. A shooter without a camp
// can strike the player whatever the player's camp is.
int MaskFor(NpcCamp shooter, NpcCamp player) {
  const int playerBody = GameLayers::Mask({GameLayers::PlayerBody});
  switch (shooter) {
    case NpcCamp::Terrorist:
      return GameLayers::Mask({GameLayers::Police, GameLayers::World}) |
             (player == NpcCamp::Terrorist ? 0 : playerBody);
    case NpcCamp::Police:
      return GameLayers::Mask({GameLayers::Terrorist, GameLayers::World}) |
             (player == NpcCamp::Police ? 0 : playerBody);
    case NpcCamp::None:
    default:
      return playerBody | GameLayers::BodiesAndWorldMask;
  }
}

bool IsBody(const engine::RaycastHit& hit) {
  return hit.transform && (hit.transform->gameObject().CompareTag("Player") ||
                           hit.transform->gameObject().CompareTag("Flesh"));
}

}  // namespace

Ref<Bullet> Bullet::CreateBullet(Vector3 startPos, Vector3 endPos, Ref<Npc> npc, int damage) {
  auto tmpl = engine::ResourceFolder::Load<engine::ObjectTemplate>("FX/Preferb/Ballistic");
  if (!tmpl || !npc) return {};
  // A look rotation needs a direction, so a start and end less than about 0.00001 apart leave the
  // tracer unrotated.
  const Vector3 direction = endPos - startPos;
  const engine::Quaternion rotation = direction.sqrMagnitude() > 1e-10f
                                          ? engine::Quaternion::LookRotation(direction)
                                          : engine::Quaternion::identity();
  Ref<engine::SceneObject> tracer = engine::Instantiate(tmpl, startPos, rotation);
  Ref<Bullet> bullet = tracer->AddComponent<Bullet>();
  bullet->m_Damage = damage;
  bullet->m_Npc = npc;
  bullet->shooterName_ = npc->NpcName();
  bullet->shooterWeapon_ = npc->EquipWeapon();
  bullet->m_LayerMask = MaskFor(npc->CurCamp(), NpcPlayerLink::Camp());
  // Taken once, 1.3 above the NPC's position, so the sight tests go by where the shooter stood
  // when it fired.
  bullet->eye_ = npc->transform().position() + Vector3::up() * AIConfig::CharacterHight;
  return bullet;
}

void Bullet::FixedUpdate() {
  // At speed 100 a step of 0.02 s covers 2 units. The ray tests exactly the stretch that is then
  // flown, so consecutive steps leave no gap, and the flight ends after about 500 of them.
  const float step = m_Speed * engine::Time::deltaTime();
  engine::RaycastHit hit;
  if (FindHit(step, hit)) {
    OnHit(hit);
    engine::Destroy(Ref<engine::SceneObject>(gameObject()));
    return;
  }
  engine::Transform& self = transform();
  self.SetPosition(self.position() + self.forward() * step);
  m_Flown += step;
  if (m_Flown >= kMaxFlight) engine::Destroy(Ref<engine::SceneObject>(gameObject()));
}

bool Bullet::FindHit(float step, engine::RaycastHit& hit) {
  const engine::Transform& self = transform();
  // Needed on the first step alone, while the bullet is still at the muzzle; later stretches are
  // covered by the ray below.
  if (!eyeTested_) {
    eyeTested_ = true;
    if (engine::Physics::Linecast(eye_, self.position(), hit, GameLayers::WorldMask,
                                  engine::QueryTriggerInteraction::Ignore)) {
      return true;
    }
  }
  // Triggers are not hit: the player's loot-touch capsule would shield the body's hit boxes.
  if (!engine::Physics::Raycast(self.position(), self.forward(), hit, step, m_LayerMask,
                                engine::QueryTriggerInteraction::Ignore))
    return false;
  // A body counts as hit only where the shooter's eye sees it: a muzzle held past a corner or
  // over a cover's edge must not reach what the shooter cannot see.
  if (IsBody(hit)) {
    engine::RaycastHit cover;
    if (engine::Physics::Linecast(eye_, hit.point, cover, GameLayers::WorldMask,
                                  engine::QueryTriggerInteraction::Ignore)) {
      // The cover takes the body's place as the hit, so OnHit goes by the cover's tag and the
      // hidden body takes no damage.
      hit = cover;
    }
  }
  return true;
}

void Bullet::OnHit(const engine::RaycastHit& hit) {
  if (m_Npc) {
    shooterName_ = m_Npc->NpcName();
    shooterWeapon_ = m_Npc->EquipWeapon();
  }
  const std::string weaponName(engine::EnumNames<NpcWeapon>::Name(shooterWeapon_));
  if (!hit.transform) return;
  engine::SceneObject& struck = hit.transform->gameObject();
  const bool headShoot = struck.name == BodyName::Head;
  // Runs before any damage is dealt, so the watcher sees the hit before the victim reacts to it.
  if (IsBody(hit) && bodyHitWatch) bodyHitWatch(eye_, hit);
  if (struck.CompareTag("Player")) {
    // The player is given the reverse of the flight direction, pointing back along the shot, while
    // an NPC below gets the flight direction itself.
    NpcPlayerLink::ApplyDamage(transform().forward() * -1.0f, shooterName_, weaponName, m_Damage,
                               headShoot);
  } else if (struck.CompareTag("Flesh")) {
    Ref<Npc> victim = struck.GetComponentInParent<Npc>();
    if (!victim) return;
    // In BattleGrounds a hit on another NPC counts 20 whatever the weapon's damage, which
    // SetEquipWeapon puts at 1 or 3 there; the player still takes m_Damage.
    const int damage =
        QM01::MatchState::Current().CurGameMode() == GameMode::BattleGrounds ? 20 : m_Damage;
    victim->Hit(shooterName_, weaponName, damage, headShoot, transform().forward(), hit.rigidbody);
  } else {
    NpcPlayerLink::SceneryHitEffects(hit);
  }
}
