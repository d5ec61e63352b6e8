#pragma once
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

// A constant spin, in degrees per second about each axis.
class RotateAngle : public engine::Component {
 public:
  engine::Vector3 angle;

  static void Describe(engine::Fields& f) { f("angle", &RotateAngle::angle); }

  void Update() override;
};
