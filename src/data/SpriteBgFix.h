/*
 * Declares a component whose design resolution is the input and whose other fields are results
 * that Start fills in.
 */
#pragma once
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

// Stretches a background sprite sideways with the screen's aspect.
class SpriteBgFix : public engine::Component {
 public:
  float DesignWidth = 1280.0f;
  float DesignHeight = 720.0f;
  // The scale found at Start, before the stretch.
  engine::Vector3 bgScale;
  float designAspect = 0.0f;
  float realAspect = 0.0f;

  // Lists the design size only, since Start overwrites the other fields.
  static void Describe(engine::Fields& f) {
    f("DesignWidth", &SpriteBgFix::DesignWidth);
    f("DesignHeight", &SpriteBgFix::DesignHeight);
  }

  void Start() override;
};
