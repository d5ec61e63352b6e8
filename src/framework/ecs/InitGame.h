#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

// The start object of a match scene: makes the match's roots from their templates, the game
// application root first.
class InitGame : public engine::Component {
 public:
  static void Describe(engine::Fields&) {}

  void Start() override;
};
