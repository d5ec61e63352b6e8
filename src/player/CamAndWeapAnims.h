#pragma once
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

// Offsets animated by the camera rig's clips: the camera adds the camera parts to the view, the
// sights add the weapon position to the weapon model.
class CamAndWeapAnims : public engine::Component {
 public:
  engine::Vector3 camPosAnim;
  engine::Vector3 camAngleAnim;
  engine::Vector3 weapPosAnim;
  engine::Vector3 weapAngleAnim;

  static void Describe(engine::Fields& f) {
    f("camPosAnim", &CamAndWeapAnims::camPosAnim);
    f("camAngleAnim", &CamAndWeapAnims::camAngleAnim);
    f("weapPosAnim", &CamAndWeapAnims::weapPosAnim);
    f("weapAngleAnim", &CamAndWeapAnims::weapAngleAnim);
  }
};
