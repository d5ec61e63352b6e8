#include "player/camera/CamAndWeapAnims.h"

#include <cstring>

#include "engine/core/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

ENGINE_COMPONENT(CamAndWeapAnims)

// Angles as signed offsets, so a clip's small negative turn reads as such.
engine::Vector3 CamAndWeapAnims::SignedAngles::Of(const engine::Transform& t) {
  const engine::Quaternion turn = t.localRotation();
  if (known_ && std::memcmp(&turn, &turn_, sizeof turn) == 0) return angles_;
  const engine::Vector3 a = turn.eulerAngles();
  known_ = true;
  turn_ = turn;
  angles_ = {engine::Mathf::DeltaAngle(0.0f, a.x), engine::Mathf::DeltaAngle(0.0f, a.y),
             engine::Mathf::DeltaAngle(0.0f, a.z)};
  return angles_;
}

void CamAndWeapAnims::LateUpdate() {
  if (camAnimObj) {
    camPosAnim = camAnimObj->localPosition();
    camAngleAnim = camAngles_.Of(*camAnimObj);
  }
  if (weapAnimObj) {
    weapPosAnim = weapAnimObj->localPosition();
    weapAngleAnim = weapAngles_.Of(*weapAnimObj);
  }
}
