#pragma once
#include "engine/core/Payload.h"
#include "framework/ecs/SystemBase.h"
#include "match/SystemEnum.h"

// Hands every kill of the match to the current mode manager.
class KillRecordSystem : public HxFramework::ECS::SystemBase<SystemEnum> {
 public:
  KillRecordSystem() { SetLabel(SystemEnum::KillRecord); }

  // The payload is a std::vector<engine::Payload> of [killer (std::string), victim (std::string),
  // headshot (bool)].
  void SystemHandler(const engine::Payload& payload) override;
  SystemEnum Label() const override { return label_; }
  void SetLabel(SystemEnum label) override { label_ = label; }

 private:
  SystemEnum label_ = SystemEnum::GameOver;
};
