#pragma once
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

// Scales a 3D interface model with the screen's aspect, so it fills wider screens alike.
class Mode3DFix : public engine::Component {
 public:
  float DesignWidth = 1280.0f;
  float DesignHeight = 720.0f;
  engine::Vector3 initScale;
  float designAspect = 0.0f;
  float realAspect = 0.0f;

  static void Describe(engine::Fields& f) {
    f("DesignWidth", &Mode3DFix::DesignWidth);
    f("DesignHeight", &Mode3DFix::DesignHeight);
  }

  void Start() override;
};
