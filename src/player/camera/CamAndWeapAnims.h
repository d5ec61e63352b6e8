#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "player/KeptAngles.h"

namespace engine {
class Transform;
}

// Offsets animated by the camera rig's clips: the camera adds the camera parts to the view, the
// sights add the weapon position to the weapon model. Clips move transforms, so they move two
// marker objects of the rig; each late step their local positions and angles become the offsets.
class CamAndWeapAnims : public engine::Component {
 public:
  engine::Vector3 camPosAnim;
  engine::Vector3 camAngleAnim;
  engine::Vector3 weapPosAnim;
  engine::Vector3 weapAngleAnim;
  engine::Ref<engine::Transform> camAnimObj;
  engine::Ref<engine::Transform> weapAnimObj;

  static void Describe(engine::Fields& f) {
    f("camAnimObj", &CamAndWeapAnims::camAnimObj);
    f("weapAnimObj", &CamAndWeapAnims::weapAnimObj);
  }

 protected:
  void LateUpdate() override;

 private:
  // The marker objects stand still through most frames.
  KeptAngles camAngles_;
  KeptAngles weapAngles_;
};
