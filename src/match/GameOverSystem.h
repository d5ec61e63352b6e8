#pragma once
#include "engine/core/Payload.h"
#include "framework/ecs/SystemBase.h"
#include "match/SystemEnum.h"

// Hands the result a mode manager declares to the match controller.
class GameOverSystem : public HxFramework::ECS::SystemBase<SystemEnum> {
 public:
  // The payload is the boxed bool "the player won".
  void SystemHandler(const engine::Payload& payload) override;
  SystemEnum Label() const override { return label_; }
  void SetLabel(SystemEnum label) override { label_ = label; }

 private:
  SystemEnum label_ = SystemEnum::GameOver;
};
