#include "match/InteractionItem.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "match/GameAudioControl.h"

ENGINE_COMPONENT(InteractionItem)

void InteractionItem::Start() {
  m_Animator = GetComponent<engine::Animator>();
  if (m_Animator) m_Animator->SetEnabled(false);
  Tips = transform().Find("Tips");
}

void InteractionItem::Update() {
  const engine::Ref<engine::Camera> camera = engine::Camera::main();
  if (!camera || !Tips) return;
  const engine::Vector3 toCamera = camera->transform().position() - transform().position();
  if (toCamera.sqrMagnitude() > 0.0f) {
    Tips->SetRotation(engine::Quaternion::LookRotation(toCamera, engine::Vector3::up()));
  }
  // Two fixed faces only: the sign never tilts or turns with the camera beyond them.
  const float yaw = Tips->localEulerAngles().y;
  Tips->SetLocalEulerAngles(yaw > 90.0f && yaw < 270.0f ? engine::Vector3{0, 180, 0}
                                                        : engine::Vector3{0, 0, 0});
}

void InteractionItem::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player") || !m_Animator || m_Animator->enabled()) return;
  GameAudioControl::PlaySound(doorType == DoorType::Iron ? "OpenMetaldoor" : "OpenWooddoor", 1.0f);
  if (Tips) Tips->gameObject().SetActive(false);
  m_Animator->SetEnabled(true);
}
