/*
 * Shows what a hit, a shot or a blast does in the world, choosing particles, clips and marks by
 * the tag of the object struck. ImpactEffects looks up a surface row, then passes its impact
 * object to EmitChildren, which bursts the particle systems directly under it; ExplosionEffect
 * shares that path. Bullet marks take a separate tag lookup that yields a pool id, and tracers use
 * neither table. Choices are kept in fields between calls: an unset clip list or an empty mark
 * list reuses the previous hitSound or markObjID, and rotateParticle silently steers
 * EmitRotatedParticle, so it has to be set before emitting.
 */
#include "player/weapons/WeaponEffects.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/GameLayers.h"
#include "player/body/FPSPlayer.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/camera/SmoothMouseLook.h"
#include "player/projectiles/OrbObjectPool.h"
#include "player/projectiles/PlayAudioAtPos.h"
#include "player/weapons/FadeOutDecals.h"
#include "player/weapons/PlayerWeapons.h"

using HxFramework::GameLayers;

ENGINE_COMPONENT(WeaponEffects)

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

namespace {

constexpr int kParticleBuffer = 256;

// Returns a pointer into the list, so it lasts only while the list is unchanged; an empty list
// gives null. Range must leave out its upper bound: with three entries the index has to be 0, 1 or
// 2.
template <typename T>
const T* RandomEntry(const std::vector<T>& list) {
  if (list.empty()) return nullptr;
  return &list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

// Uses the emission rate as the size of a single burst: a rate of 12.4 gives 12 particles at once.
int EmissionCount(const engine::ParticleSystem& system) {
  return static_cast<int>(engine::Mathf::Round(system.emissionRate));
}

// Flesh and Water appear here although SurfaceOf has rows for them: such targets still get impact
// particles and sound, but no mark is left on them.
bool LeavesNoMark(const SceneObject& obj) {
  if (obj.layer() == GameLayers::Unmarked || obj.layer() == GameLayers::Terrorist) return true;
  for (const char* tag : {"NoHitMark", "PickUp", "Flesh", "Usable", "Water"})
    if (obj.CompareTag(tag)) return true;
  return false;
}

}  // namespace

// Binds the configurable fields to their names. Working state such as hitSound, partSys and
// tracerParticles is left out, since the methods below set it while running.
void WeaponEffects::Describe(engine::Fields& f) {
  f("dirtImpact", &WeaponEffects::dirtImpact);
  f("metalImpact", &WeaponEffects::metalImpact);
  f("woodImpact", &WeaponEffects::woodImpact);
  f("waterImpact", &WeaponEffects::waterImpact);
  f("glassImpact", &WeaponEffects::glassImpact);
  f("fleshImpact", &WeaponEffects::fleshImpact);
  f("stoneImpact", &WeaponEffects::stoneImpact);
  f("explosion", &WeaponEffects::explosion);
  f("npcTracerParticles", &WeaponEffects::npcTracerParticles);
  f("playerTracerParticles", &WeaponEffects::playerTracerParticles);
  f("bubbleParticles", &WeaponEffects::bubbleParticles);
  f("dirtMarksID", &WeaponEffects::dirtMarksID);
  f("metalMarksID", &WeaponEffects::metalMarksID);
  f("woodMarksID", &WeaponEffects::woodMarksID);
  f("glassMarksID", &WeaponEffects::glassMarksID);
  f("stoneMarksID", &WeaponEffects::stoneMarksID);
  f("dirtMarksMeleeID", &WeaponEffects::dirtMarksMeleeID);
  f("metalMarksMeleeID", &WeaponEffects::metalMarksMeleeID);
  f("woodMarksMeleeID", &WeaponEffects::woodMarksMeleeID);
  f("defaultImpactSounds", &WeaponEffects::defaultImpactSounds);
  f("metalImpactSounds", &WeaponEffects::metalImpactSounds);
  f("woodImpactSounds", &WeaponEffects::woodImpactSounds);
  f("waterImpactSounds", &WeaponEffects::waterImpactSounds);
  f("glassImpactSounds", &WeaponEffects::glassImpactSounds);
  f("fleshImpactSounds", &WeaponEffects::fleshImpactSounds);
  f("stoneImpactSounds", &WeaponEffects::stoneImpactSounds);
  f("defaultImpactSoundsMelee", &WeaponEffects::defaultImpactSoundsMelee);
  f("metalImpactSoundsMelee", &WeaponEffects::metalImpactSoundsMelee);
  f("woodImpactSoundsMelee", &WeaponEffects::woodImpactSoundsMelee);
  f("fleshImpactSoundsMelee", &WeaponEffects::fleshImpactSoundsMelee);
  f("stoneImpactSoundsMelee", &WeaponEffects::stoneImpactSoundsMelee);
}

void WeaponEffects::Start() {
  activeParticles.resize(kParticleBuffer);
  PlayerWeaponsComponent = GetComponentInChildren<PlayerWeapons>(true);
  if (PlayerWeaponsComponent)
    WeaponBehaviorComponent = PlayerWeaponsComponent->CurrentWeaponBehaviorComponent;
  if (FPSPlayer::Instance) FPSWalkerComponent = FPSPlayer::Instance->FPSWalkerComponent;
}

// The returned row points at this component's own clip lists, so it must not outlive the
// component. Glass and Water have no melee list and name the ranged one twice, which keeps both
// pointers non-null for every row.
WeaponEffects::Surface WeaponEffects::SurfaceOf(const std::string& tag) const {
  if (tag == "Stone") return {stoneImpact, true, &stoneImpactSounds, &stoneImpactSoundsMelee};
  if (tag == "Flesh") return {fleshImpact, false, &fleshImpactSounds, &fleshImpactSoundsMelee};
  if (tag == "Dirt") return {dirtImpact, true, &defaultImpactSounds, &defaultImpactSoundsMelee};
  if (tag == "Wood") return {woodImpact, true, &woodImpactSounds, &woodImpactSoundsMelee};
  if (tag == "Glass") return {glassImpact, false, &glassImpactSounds, &glassImpactSounds};
  if (tag == "Metal") return {metalImpact, true, &metalImpactSounds, &metalImpactSoundsMelee};
  if (tag == "Water") return {waterImpact, false, &waterImpactSounds, &waterImpactSounds};
  // Unknown tags, and the empty tag ImpactEffects uses for a null collider, borrow the metal
  // particles but with default sounds and without steering.
  return {metalImpact, false, &defaultImpactSounds, &defaultImpactSoundsMelee};
}

bool WeaponEffects::ImpactEffects(Ref<engine::Collider> hitcol, Vector3 hitPoint, bool,
                                  bool meleeAttack, Vector3 rayNormal) {
  const std::string tag = hitcol ? hitcol->gameObject().tag : std::string();
  const Surface surface = SurfaceOf(tag);
  // Must precede EmitChildren, because EmitRotatedParticle reads the choice from this field rather
  // than from an argument.
  rotateParticle = surface.alongNormal;
  const Clips& sounds = meleeAttack ? *surface.melee : *surface.ranged;
  // A list without its first clip is an unset list: the last sound stays.
  if (!sounds.empty() && sounds.front()) hitSound = *RandomEntry(sounds);
  impactObj = surface.impact;
  if (impactObj) {
    // One scene object serves every hit that selects it: it is moved to the new point and bursts
    // again instead of being spawned.
    impactObj->SetActive(true);
    impactObj->transform().SetPosition(hitPoint);
    EmitChildren(*impactObj, rayNormal);
  }
  // Stands outside the check on impactObj, so a surface without an impact object is still heard.
  PlayAudioAtPos::PlayClipAt(hitSound, hitPoint, 1.0f, 1.0f, 1.0f, 3.0f, 500.0f);
  return true;
}

// Reaches direct children only; a particle system on the object itself or deeper down is not
// emitted from here.
void WeaponEffects::EmitChildren(SceneObject& obj, Vector3 direction) {
  engine::Transform& root = obj.transform();
  for (int i = 0; i < root.childCount(); ++i)
    if (auto system = root.GetChild(i)->GetComponent<engine::ParticleSystem>())
      EmitRotatedParticle(system, direction);
}

// Emits first, then reads the live particles back and overwrites the velocities of the last count
// entries, taking the newest to stand at the end. With 40 alive after a burst of 12, entries 28 to
// 39 are changed and the older ones keep flying as they were.
void WeaponEffects::EmitRotatedParticle(Ref<engine::ParticleSystem> partSysToRotate,
                                        Vector3 direction) {
  partSys = partSysToRotate;
  if (!partSys) return;
  const int count = EmissionCount(*partSys);
  partSys->Emit(count);
  if (!rotateParticle) return;
  // The buffer needs room for as many particles as the system may hold. A system with a maximum of
  // 1000 grows it to 1000; the floor of 256 matters when the buffer is still smaller than that, as
  // before Start.
  if (static_cast<int>(activeParticles.size()) < partSys->maxParticles)
    activeParticles.resize(
        static_cast<std::size_t>(std::max(partSys->maxParticles, kParticleBuffer)));
  numParticlesAlive = partSys->GetParticles(activeParticles);
  const float speed = partSys->startSpeed;
  // The lower bound of 0 covers a system that holds fewer particles than were asked for, where the
  // subtraction would go negative.
  for (int i = std::max(0, numParticlesAlive - count); i < numParticlesAlive; ++i) {
    // Splits the burst into a slow and a fast group. At a start speed of 4, about half the
    // particles get 0.4 to 4 and the rest 5 to 7, so the spray spreads out instead of moving as
    // one front.
    if (engine::Random::value() < 0.5f)
      randvel = speed * engine::Mathf::Clamp(engine::Random::value(), 0.1f, 1.0f);
    else
      randvel = speed + speed * engine::Mathf::Clamp(engine::Random::value(), 0.25f, 0.75f);
    activeParticles[static_cast<std::size_t>(i)].velocity = direction * randvel;
  }
  // Until this call the new velocities exist only in the buffer.
  partSys->SetParticles(activeParticles, numParticlesAlive);
}

// Stone has no melee list and falls through to the dirt one, while glass uses the same marks for
// both kinds of attack. Any other tag also gets dirt marks.
const std::vector<int>& WeaponEffects::MarksOf(const std::string& tag, bool meleeAttack) const {
  if (meleeAttack) {
    if (tag == "Metal") return metalMarksMeleeID;
    if (tag == "Wood") return woodMarksMeleeID;
    if (tag == "Glass") return glassMarksID;
    return dirtMarksMeleeID;
  }
  if (tag == "Metal") return metalMarksID;
  if (tag == "Wood") return woodMarksID;
  if (tag == "Glass") return glassMarksID;
  if (tag == "Stone") return stoneMarksID;
  return dirtMarksID;
}

void WeaponEffects::BulletMarks(const engine::RaycastHit& hit, bool meleeAttack) {
  if (!hit.collider) return;
  SceneObject& target = hit.collider->gameObject();
  if (const int* id = RandomEntry(MarksOf(target.tag, meleeAttack))) markObjID = *id;
  if (LeavesNoMark(target) || !OrbObjectPool::instance) return;
  // The 0.025 lift along the normal keeps the mark out of the surface's own plane, where the two
  // would flicker through each other.
  Ref<SceneObject> holder = OrbObjectPool::instance->SpawnPooledObj(
      markObjID, hit.point + hit.normal * 0.025f, engine::Quaternion::identity());
  // The visible mark is the holder's first child; the holder exists to carry the scale correction,
  // so one without a child is of no use here.
  if (!holder || holder->transform().childCount() == 0) return;
  Ref<engine::Transform> mark = holder->transform().GetChild(0);
  if (auto decal = mark->GetComponent<FadeOutDecals>()) decal->InitializeDecal();

  // The holder takes the target's rotation and undoes its scale, so the mark keeps its size.
  engine::Transform& parent = target.transform();
  // The axes have to line up before the scale is undone: an uneven scale acting across a turned
  // holder would skew the mark.
  holder->transform().SetRotation(parent.rotation());
  holder->transform().SetParent(Ref<engine::Transform>(parent), true);
  // A target scaled 2, 1, 4 gives the holder 0.5, 1, 0.25, and the products are 1 on each axis. A
  // zero axis takes 1 to avoid dividing by zero.
  const Vector3 scale = parent.lossyScale();
  holder->transform().SetLocalScale(Vector3{scale.x != 0.0f ? 1.0f / scale.x : 1.0f,
                                            scale.y != 0.0f ? 1.0f / scale.y : 1.0f,
                                            scale.z != 0.0f ? 1.0f / scale.z : 1.0f});
  // Position and rotation are set again in world space because turning, parenting and scaling the
  // holder can carry its child along.
  mark->SetPosition(hit.point + hit.normal * 0.025f);
  // The mark's own up axis is laid on the normal, so its x and z span the surface.
  mark->SetRotation(engine::Quaternion::FromToRotation(Vector3::up(), hit.normal));

  if (meleeAttack) {
    mark->RotateAround(hit.point, hit.normal, static_cast<float>(engine::Random::Range(-70, 70)));
    return;
  }
  // The same r goes to x and z, so the mark grows or shrinks evenly in the surface: 1, 1, 1 with r
  // at 0.2 becomes 1.2, 1, 1.2. Melee marks returned above and keep their size.
  const float r = engine::Random::Range(-0.25f, 0.25f);
  const Vector3 size = mark->localScale();
  mark->SetLocalScale(Vector3{size.x + r, size.y, size.z + r});
  mark->RotateAround(hit.point, hit.normal, static_cast<float>(engine::Random::Range(-50, 50)));
}

void WeaponEffects::BulletTracers(Vector3 direction, Vector3 position, float tracerDist,
                                  float tracerDistSwim, bool isPlayer) {
  // The isPlayer test keeps NPC shots on ordinary tracers while the player swims.
  const bool swimming = FPSWalkerComponent && FPSWalkerComponent->swimming && isPlayer;
  if (swimming && bubbleParticles) {
    // Bubbles start behind position, against the shot, whereas a tracer starts ahead of it.
    // Without a bubble system a swimming player's shot falls through to the tracer.
    bubbleParticles->transform().SetPosition(position - direction * tracerDistSwim);
    bubbleParticles->transform().SetRotation(
        engine::Quaternion::LookRotation(direction, Vector3::up()));
    bubbleParticles->Emit(EmissionCount(*bubbleParticles));
    return;
  }
  const bool thirdPerson = SmoothMouseLook::Instance && SmoothMouseLook::Instance->thirdPerson;
  // In third person the player's shots use the NPC tracer system as well.
  tracerParticles = isPlayer && !thirdPerson ? playerTracerParticles : npcTracerParticles;
  if (!tracerParticles) return;
  tracerParticles->transform().SetPosition(position + direction * tracerDist);
  tracerParticles->Emit(EmissionCount(*tracerParticles));
  // Sized after the emission so that the new particle fits. Only the last live particle is steered
  // along the shot, taken to be the newest.
  std::vector<engine::Particle> buffer(static_cast<std::size_t>(tracerParticles->particleCount()));
  const int alive = tracerParticles->GetParticles(buffer);
  // With nothing alive, alive - 1 would index before the start of the buffer.
  if (alive == 0) return;
  buffer[static_cast<std::size_t>(alive - 1)].velocity = direction * tracerParticles->startSpeed;
  tracerParticles->SetParticles(buffer, alive);
}

void WeaponEffects::ExplosionEffect(Vector3 position) {
  explosionObj = explosion;
  if (!explosionObj) return;
  explosionObj->transform().SetPosition(position);
  // Switching off first makes the activation a real change even if the object is still active from
  // an earlier blast.
  explosionObj->SetActive(false);
  explosionObj->SetActive(true);
  const bool along = rotateParticle;
  // With steering left on by an earlier hit, the zero direction would stop every new particle
  // dead. The old value is put back afterwards because the field is shared.
  rotateParticle = false;
  EmitChildren(*explosionObj, Vector3::zero());
  rotateParticle = along;
}
