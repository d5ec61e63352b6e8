/*
 * Launches a rocket, drives it at constant speed and ends it in one of two ways. A solid contact
 * goes to the ExplosiveObject, which then owns the clean-up, while passing the end point destroys
 * the object without a blast. Setting m_Speed to zero on contact is what tells the two apart.
 */
#include "player/projectiles/Shell.h"

#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/body/FPSPlayer.h"
#include "player/projectiles/ExplosiveObject.h"

ENGINE_COMPONENT(Shell)

engine::Ref<Shell> Shell::CreateShell(engine::Vector3 startPos, engine::Vector3 endPos,
                                      NpcCamp npcCamp, const std::string& npcName,
                                      const std::string& weaponName, float damage) {
  auto tmpl = engine::ResourceFolder::Load<engine::ObjectTemplate>("FX/Preferb/Shell");
  if (!tmpl) return {};
  const auto facing = engine::Quaternion::LookRotation(endPos - startPos, engine::Vector3::up());
  engine::Ref<engine::SceneObject> obj = engine::Instantiate(tmpl, startPos, facing);
  auto shell = obj->GetComponent<Shell>();
  // A template that already carries the component keeps its own settings; otherwise one is added
  // with the defaults.
  if (!shell) shell = obj->AddComponent<Shell>();
  shell->m_EndPos = endPos;
  // This relies on Awake having run during creation, as that is where the explosive is looked up.
  if (shell->m_ExplosiveObject) {
    shell->m_ExplosiveObject->SetNpcInformation(npcCamp, npcName, weaponName);
    shell->m_ExplosiveObject->explosionDamage = damage;
    // Each shot instantiates a new object, so it must be destroyed after its blast and not kept
    // hidden.
    shell->m_ExplosiveObject->destroyAfterCleanUp = true;
  }
  // Fired from inside the player's capsule: it must not burst on its own shooter.
  auto own = obj->GetComponent<engine::Collider>();
  if (own && FPSPlayer::Instance)
    if (auto capsule = FPSPlayer::Instance->GetComponent<engine::Collider>())
      engine::Physics::IgnoreCollision(*own, *capsule, true);
  return shell;
}

void Shell::Awake() {
  m_ExplosiveObject = GetComponent<ExplosiveObject>();
  m_Rigidbody = GetComponent<engine::Rigidbody>();
}

void Shell::FixedUpdate() {
  const engine::Vector3 forward = transform().forward();
  // Rewritten each physics step, so gravity or a push cannot build up and bend the path.
  if (m_Rigidbody) m_Rigidbody->SetVelocity(forward * m_Speed);
  // The speed test spares a rocket that has already struck; destroying it here could cut off the
  // blast still running on the same object.
  if (engine::Vector3::Dot(m_EndPos - transform().position(), forward) <= 0.0f && m_Speed > 0.0f)
    engine::Destroy(engine::Ref<engine::SceneObject>(gameObject()));
}

void Shell::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.collider || collision.collider->isTrigger) return;
  if (m_ExplosiveObject) m_ExplosiveObject->ApplyDamage(1.0f);
  m_Speed = 0.0f;
}
