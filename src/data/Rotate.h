#pragma once
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

// Turns its object about the vertical axis at 100 degrees per second.
class Rotate : public engine::Component {
 public:
  engine::Vector3 angle;

  static void Describe(engine::Fields&) {}

  void Start() override;
  void Update() override;
};
