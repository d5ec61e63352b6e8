#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

class GameManager;

// Connects a match scene's frames to the match controller: a new match when it is created, the
// controller's step every frame.
class LevelManager : public engine::Component {
 public:
  static void Describe(engine::Fields&) {}

  void Awake() override;
  void Update() override;

  GameManager* gameManager = nullptr;
};
