#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "framework/ecs/IHxGameApplication.h"
#include "framework/ecs/ServiceManagerBase.h"

namespace HxECS {

// The game root of one match: created with the match scene, it clears GameDispatcher of the
// previous match and registers this match's systems.
class HxGameApplicationBase : public engine::Component, public IHxGameApplication {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;

  void SetServiceManager(std::shared_ptr<HxFramework::ECS::ServiceManagerBase> manager);

  std::shared_ptr<HxFramework::ECS::ServiceManagerBase> serviceManager;
};

}  // namespace HxECS
