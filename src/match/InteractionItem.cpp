#include "match/InteractionItem.h"

#include <cstring>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "match/GameAudioControl.h"

ENGINE_COMPONENT(InteractionItem)

namespace {

constexpr engine::Vector3 kFront{0, 0, 0};
constexpr engine::Vector3 kBack{0, 180, 0};

// Every door asks every frame; a sign already showing the face keeps it without a new turn.
void ShowFace(engine::Transform& sign, bool back) {
  static const engine::Quaternion front = engine::Quaternion::Euler(kFront);
  static const engine::Quaternion behind = engine::Quaternion::Euler(kBack);
  const engine::Quaternion wanted = back ? behind : front;
  const engine::Quaternion now = sign.localRotation();
  if (std::memcmp(&now, &wanted, sizeof now) != 0) sign.SetLocalEulerAngles(back ? kBack : kFront);
}

}  // namespace

void InteractionItem::Start() {
  m_Animator = GetComponent<engine::Animator>();
  if (m_Animator) m_Animator->SetEnabled(false);
  Tips = transform().Find("Tips");
}

void InteractionItem::Update() {
  const engine::Ref<engine::Camera> camera = engine::Camera::main();
  if (!camera || !Tips) return;
  const engine::Vector3 toCamera = camera->transform().position() - transform().position();
  // The sign's own turn were it turned to the camera, worked out as Transform::SetRotation would
  // but not written: only the face chosen from it is.
  engine::Quaternion facing = Tips->localRotation();
  if (toCamera.sqrMagnitude() > 0.0f) {
    const engine::Quaternion look =
        engine::Quaternion::LookRotation(toCamera, engine::Vector3::up());
    const engine::Transform* parent = Tips->parent().get();
    facing = (parent ? engine::Quaternion::Inverse(parent->rotation()) * look : look).normalized();
  }
  // Two fixed faces only: the sign never tilts or turns with the camera beyond them.
  const float yaw = facing.eulerAngles().y;
  ShowFace(*Tips, yaw > 90.0f && yaw < 270.0f);
}

void InteractionItem::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player") || !m_Animator || m_Animator->enabled()) return;
  GameAudioControl::PlaySound(doorType == DoorType::Iron ? "OpenMetaldoor" : "OpenWooddoor", 1.0f);
  if (Tips) Tips->gameObject().SetActive(false);
  m_Animator->SetEnabled(true);
}
