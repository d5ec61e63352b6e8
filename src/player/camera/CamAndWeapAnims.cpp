/*
 * Copies the local pose of two marker transforms into offset fields each late step; a marker that
 * is not set leaves its fields as they were.
 */
#include "player/camera/CamAndWeapAnims.h"

#include "engine/core/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

ENGINE_COMPONENT(CamAndWeapAnims)

namespace {

// Angles as signed offsets, so a clip's small negative turn reads as such.
engine::Vector3 Signed(engine::Vector3 a) {
  // An angle of 358 becomes -2, while 2 stays 2.
  return {engine::Mathf::DeltaAngle(0.0f, a.x), engine::Mathf::DeltaAngle(0.0f, a.y),
          engine::Mathf::DeltaAngle(0.0f, a.z)};
}

}  // namespace

void CamAndWeapAnims::LateUpdate() {
  if (camAnimObj) {
    camPosAnim = camAnimObj->localPosition();
    camAngleAnim = Signed(camAngles_.Of(camAnimObj->localRotation()));
  }
  if (weapAnimObj) {
    weapPosAnim = weapAnimObj->localPosition();
    weapAngleAnim = Signed(weapAngles_.Of(weapAnimObj->localRotation()));
  }
}
