/*
 * Turns a flying round along its path and passes its impact to the ExplosiveObject on the same
 * object. The references are fetched in Awake, before Start uses them to label the blast with the
 * player's camp, name and weapon. From then on the physics steps and the collision callback do the
 * work.
 */
#include "player/projectiles/MGLBullet.h"

#include "engine/core/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "player/body/FPSPlayer.h"
#include "player/projectiles/ExplosiveObject.h"
#include "player/weapons/WeaponBehavior.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"

ENGINE_COMPONENT(MGLBullet)

void MGLBullet::Awake() {
  m_ExplosiveObject = GetComponent<ExplosiveObject>();
  m_Rigidbody = GetComponent<engine::Rigidbody>();
}

void MGLBullet::Start() {
  if (!m_ExplosiveObject || !FPSPlayer::Instance) return;
  const auto& weapon = FPSPlayer::Instance->WeaponBehaviorComponent;
  // A player without a current weapon still gets the blast credited, under an empty weapon name.
  m_ExplosiveObject->SetNpcInformation(FPSPlayer::Instance->Camp,
                                       QM01::PlayerModelProxy::Instance().PlayerModel().CurName(),
                                       weapon ? weapon->WeaponName : std::string());
}

void MGLBullet::FixedUpdate() {
  // A resting body has no direction to look along, so the last rotation is kept at zero velocity.
  if (m_Rigidbody && m_Rigidbody->velocity().sqrMagnitude() > 0.0f)
    transform().SetRotation(
        engine::Quaternion::LookRotation(m_Rigidbody->velocity(), engine::Vector3::up()));
  if (auto collider = GetComponent<engine::Collider>()) collider->SetEnabled(true);
}

void MGLBullet::OnCollisionEnter(const engine::Collision& collision) {
  // Trigger volumes are passed through; a solid contact sets off the blast.
  if (!collision.collider || collision.collider->isTrigger || !m_ExplosiveObject) return;
  m_ExplosiveObject->ApplyDamage(1.0f);
}
