/*
 * Builds weapon pickups from their models and runs them until they expire or are removed.
 * CreateDropWeapon adds the trigger and this component to a plain model, so the model needs
 * neither. Entering and leaving the trigger raise opposite view events with the weapon's name, and
 * entry also registers the drop with the player. Timed and explicit removal share DesDropWeapon.
 */
#include "player/weapons/DropWeapon.h"

#include "data/UIUtil.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/Payload.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/ViewDispatcher.h"
#include "npc/AIConfig.h"
#include "player/EffectsViewEvents.h"
#include "player/body/FPSPlayer.h"

ENGINE_COMPONENT(DropWeapon)

namespace {

void Raise(int id, const std::string& name) {
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(id, engine::Payload(name));
}

}  // namespace

engine::Ref<engine::Transform> DropWeapon::CreateDropWeapon(engine::Vector3 position,
                                                            const std::string& weaponName,
                                                            bool isInfinite) {
  // The AWM's model is stored under the name AWP, and the drop carries that name from here on, in
  // its events too.
  const std::string name = weaponName == "AWM" ? std::string("AWP") : weaponName;
  auto tmpl = engine::ResourceFolder::Load<engine::ObjectTemplate>(
      std::string(AIConfig::weaponPath) + name);
  if (!tmpl) return {};
  engine::Ref<engine::SceneObject> obj = engine::Instantiate(tmpl);
  obj->transform().SetPosition(position);
  auto capsule = obj->AddComponent<engine::CapsuleCollider>();
  // As a trigger the capsule detects visitors within a radius of 1 without blocking them.
  capsule->isTrigger = true;
  capsule->radius = 1.0f;
  auto drop = obj->AddComponent<DropWeapon>();
  drop->WeaponName = name;
  drop->IsInfinite = isInfinite;
  // Done last, on the finished object, so that the drop ends up on the pickup layer.
  UIUtil::ChangeLayer(*obj, m_Layer);
  return engine::Ref<engine::Transform>(obj->transform());
}

void DropWeapon::DesDropWeapon() {
  if (IsInfinite) return;
  // Raised before the object goes, so the HUD is told even when the player is still standing in
  // the trigger.
  Raise(EffectsViewEvents::LeaveDrowWweapon, WeaponName);
  engine::Destroy(engine::Ref<engine::SceneObject>(gameObject()));
}

void DropWeapon::Update() {
  // At 180 degrees per second a full turn takes two seconds; permanent drops spin as well.
  transform().SetEulerAngles(transform().eulerAngles() +
                             engine::Vector3::up() * 180.0f * engine::Time::deltaTime());
  if (IsInfinite) return;
  // Counts game time down from m_Duration, so a default drop lasts ten seconds.
  m_Duration -= engine::Time::deltaTime();
  if (m_Duration <= 0.0f) DesDropWeapon();
}

void DropWeapon::OnTriggerEnter(engine::Collider&) {
  Raise(EffectsViewEvents::GetDrowWweapon, WeaponName);
  if (FPSPlayer::Instance) FPSPlayer::Instance->SetPickUpWeapon(engine::Ref<DropWeapon>(*this));
}

void DropWeapon::OnTriggerExit(engine::Collider&) {
  Raise(EffectsViewEvents::LeaveDrowWweapon, WeaponName);
}
