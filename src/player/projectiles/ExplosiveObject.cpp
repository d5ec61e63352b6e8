/*
 * Blows up an object on its first damage and then recycles or removes it. ApplyDamage starts
 * Blast, which plays the effects, finds colliders within radius and sends each through Strike for
 * cover and falloff, then Deliver for the side rules. CleanUp follows once damageDelay has passed
 * and the sound has ended. An objectPoolIndex of 0 marks an object outside the pool, which is
 * switched off or destroyed; any other value sends it back to the pool. SetNpcInformation has to
 * run before the blast, since Deliver reads the attacker's camp and name.
 */
#include "player/projectiles/ExplosiveObject.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/GameLayers.h"
#include "npc/Npc.h"
#include "player/body/FPSPlayer.h"
#include "player/projectiles/ArrowObject.h"
#include "player/projectiles/OrbObjectPool.h"
#include "player/scenery/AppleFall.h"
#include "player/scenery/BreakableObject.h"
#include "player/scenery/MineExplosion.h"
#include "player/weapons/FadeOutDecals.h"
#include "player/weapons/WeaponEffects.h"
#include "profile/MatchState.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"

using HxFramework::GameLayers;

ENGINE_COMPONENT(ExplosiveObject)

using engine::Ref;
using engine::Vector3;

namespace {

// Searches depth first below root, each child before its own children; root itself is not tested,
// and an empty reference means no match.
Ref<engine::Transform> FindDeep(engine::Transform& root, const std::string& name) {
  for (int i = 0; i < root.childCount(); ++i) {
    Ref<engine::Transform> child = root.GetChild(i);
    if (child->gameObject().name == name) return child;
    if (auto found = FindDeep(*child, name)) return found;
  }
  return {};
}

// Arrows stuck in the object would go out of sight with it; they drop where they are instead.
void ReleaseArrows(engine::SceneObject& object) {
  for (const Ref<ArrowObject>& arrow : object.GetComponentsInChildren<ArrowObject>(true)) {
    arrow->transform().SetParent({}, true);
    arrow->Fall();
  }
}

const std::string& PlayerName() {
  return QM01::PlayerModelProxy::Instance().PlayerModel().CurName();
}

}  // namespace

void ExplosiveObject::Describe(engine::Fields& f) {
  f("explosionDamage", &ExplosiveObject::explosionDamage);
  f("damageDelay", &ExplosiveObject::damageDelay);
  f("blastForce", &ExplosiveObject::blastForce);
  f("radius", &ExplosiveObject::radius);
  f("blastMask", &ExplosiveObject::blastMask);
  f("objectPoolIndex", &ExplosiveObject::objectPoolIndex);
  f("aSource", &ExplosiveObject::aSource);
  f("m_NpcCamp", &ExplosiveObject::m_NpcCamp);
  f("m_NpcName", &ExplosiveObject::m_NpcName);
  f("m_WeaponName", &ExplosiveObject::m_WeaponName);
}

void ExplosiveObject::Start() {
  // The player's effects live on its weapon root; NPC-only scenes have none.
  WeaponEffectsComponent = engine::FindObjectOfType<WeaponEffects>(true);
  myTransform = Ref<engine::Transform>(transform());
  if (!aSource) aSource = GetComponent<engine::AudioSource>();
  if (aSource) QM01::MatchState::Current().AddToAudioList(aSource);
}

// Arms the object again each time it is switched on, as when a pooled copy is reused.
void ExplosiveObject::OnEnable() { detonated = false; }

void ExplosiveObject::SetNpcInformation(NpcCamp npcCamp, const std::string& npcName,
                                        const std::string& weaponName) {
  m_NpcCamp = npcCamp;
  m_NpcName = npcName;
  m_WeaponName = weaponName;
}

// The amount is ignored: any hit sets it off. The flag goes up before Blast starts, so two
// explosives in range of each other cannot keep setting one another off.
void ExplosiveObject::ApplyDamage(float) {
  if (detonated) return;
  detonated = true;
  StartSequence(Blast());
}

// Does not turn the collider back on, because Blast switches it off only for objects outside the
// pool, which never come through here.
void ExplosiveObject::ResetExplosiveObject() {
  detonated = false;
  audioPlayed = false;
  HideModel(false);
}

void ExplosiveObject::HideModel(bool hidden) {
  if (auto mesh = GetComponent<engine::MeshRenderer>()) {
    mesh->SetEnabled(!hidden);
  } else if (transform().childCount() > 0) {
    // Without a mesh of its own, the object is taken to keep its model in the first child.
    transform().GetChild(0)->gameObject().SetActive(!hidden);
  }
}

engine::Sequence ExplosiveObject::Blast() {
  const Vector3 centre = transform().position();
  // Start may have run before any WeaponEffects existed, so the search is repeated here.
  if (!WeaponEffectsComponent)
    WeaponEffectsComponent = engine::FindObjectOfType<WeaponEffects>(true);
  if (WeaponEffectsComponent) WeaponEffectsComponent->ExplosionEffect(centre);
  HideModel(true);
  if (aSource) {
    const float scale = engine::Time::timeScale();
    // Pitch follows the time scale so the sound slows with the game: at a scale of 0.5 it lies
    // between 0.375 and 0.5.
    aSource->pitch = engine::Random::Range(0.75f * scale, scale);
    aSource->Play();
  }
  audioPlayed = true;

  const auto found = engine::Physics::OverlapSphere(centre, radius, blastMask,
                                                    engine::QueryTriggerInteraction::Collide);
  for (const Ref<engine::Collider>& collider : found) {
    // Earlier receivers may have destroyed or switched off later ones.
    if (!collider || &collider->transform() == &transform()) continue;
    Strike(*collider);
  }
  // A pooled copy keeps its collider on for its next use.
  if (objectPoolIndex == 0)
    if (auto own = GetComponent<engine::Collider>()) own->SetEnabled(false);

  // The damage is already done at this point; the delay only holds back the clean-up.
  co_await engine::WaitSeconds(damageDelay);
  StartSequence(CleanUp());
}

void ExplosiveObject::Strike(engine::Collider& collider) {
  const Vector3 centre = transform().position();
  const Vector3 offset = collider.transform().position() - centre;
  // At almost no distance there is no direction to normalize, so zero is used.
  const Vector3 direction = offset.magnitude() < 1e-5f ? Vector3::zero() : offset.normalized();
  engine::RaycastHit hit;
  // The first thing the ray meets must be this very collider; anything else on blastMask in
  // between acts as cover and blocks both damage and push.
  if (!engine::Physics::Raycast(centre, direction, hit, 2.0f * radius, blastMask) ||
      hit.collider.get() != &collider)
    return;
  // Falls off in a straight line with the distance to the target's origin. With explosionDamage
  // 100 and radius 10, a target 4 away takes 60, and one at 10 or more takes nothing.
  explosionDamageAmt = explosionDamage * engine::Mathf::Clamp01(1.0f - offset.magnitude() / radius);
  if (explosionDamageAmt < 1.0f) return;
  hitCollider = Ref<engine::Collider>(collider);
  Deliver(collider);
  // The push is given even where the side rules withheld the damage.
  if (auto body = collider.gameObject().GetComponent<engine::Rigidbody>()) {
    hitRigidbody = body;
    // Multiplying by mass cancels the division by mass in an impulse, so light and heavy bodies
    // gain similar speed.
    body->AddExplosionForce(blastForce * body->mass, centre, radius * 30.0f, 3.0f,
                            engine::ForceMode::Impulse);
  }
}

void ExplosiveObject::Deliver(engine::Collider& collider) {
  engine::SceneObject& target = collider.gameObject();
  const Vector3 centre = transform().position();
  // NPCs and the player take whole points, so 60.9 becomes 60; scenery gets the unrounded amount.
  const int damage = static_cast<int>(explosionDamageAmt);
  switch (target.layer()) {
    case GameLayers::NpcBody: {
      auto npc = target.GetComponent<Npc>();
      // Members of the attacker's camp are spared, but None is not a side: an NPC with no camp is
      // hurt even by a blast with no camp.
      if (!npc || (npc->CurCamp() != NpcCamp::None && npc->CurCamp() == m_NpcCamp)) return;
      Ref<engine::Transform> bone = FindDeep(target.transform(), "Bip001");
      Ref<engine::Rigidbody> body =
          bone ? bone->GetComponent<engine::Rigidbody>() : Ref<engine::Rigidbody>();
      // Aims at the skeleton's root bone when there is one, otherwise at the object's origin. The
      // vector passed on has length 2 whatever the distance.
      const Vector3 toBody = (bone ? bone->position() : target.transform().position()) - centre;
      npc->Hit(m_NpcName, m_WeaponName, damage, false, toBody.normalized() * 2.0f, body);
      return;
    }
    case GameLayers::Player: {
      auto player = target.GetComponent<FPSPlayer>();
      // A blast credited to the player's own name does not hurt the player.
      if (!player || m_NpcName == PlayerName()) return;
      if (player->Camp != NpcCamp::None && player->Camp == m_NpcCamp) return;
      player->ApplyDamage(collider.transform().position() - centre, m_NpcName, m_WeaponName, damage,
                          false);
      return;
    }
    case GameLayers::Default:
      if (ISceneryTarget* scenery =
              ISceneryTarget::FirstOf<BreakableObject, AppleFall, ExplosiveObject, MineExplosion>(
                  target))
        scenery->ApplyDamage(explosionDamageAmt);
      return;
    default:
      return;
  }
}

engine::Sequence ExplosiveObject::CleanUp() {
  while (aSource && aSource->isPlaying()) co_await engine::WaitSeconds(0.2f);
  // Pooled objects are restored before they go back, so the next user gets a visible, armed copy.
  // They skip the release steps below.
  if (objectPoolIndex != 0) {
    ResetExplosiveObject();
    if (OrbObjectPool::instance)
      OrbObjectPool::instance->RecyclePooledObj(objectPoolIndex,
                                                Ref<engine::SceneObject>(gameObject()));
    co_return;
  }
  // Decals and arrows are moved out first, since destroying or switching off this object would
  // take its children with it.
  ReleaseDecals();
  ReleaseArrows(gameObject());
  if (destroyAfterCleanUp) {
    engine::Destroy(Ref<engine::SceneObject>(gameObject()));
    co_return;
  }
  gameObject().SetActive(false);
}

void ExplosiveObject::ReleaseDecals() {
  for (const Ref<FadeOutDecals>& decal : GetComponentsInChildren<FadeOutDecals>(true)) {
    // The decal's parent is what moves to the pool, with the decal still under it, so a decal
    // without a parent is skipped. Both are switched off, ready for later use.
    Ref<engine::Transform> holder = decal->transform().parent();
    if (!holder) continue;
    if (OrbObjectPool::instance) holder->SetParent(OrbObjectPool::instance->myTransform, true);
    holder->gameObject().SetActive(false);
    decal->gameObject().SetActive(false);
  }
}
