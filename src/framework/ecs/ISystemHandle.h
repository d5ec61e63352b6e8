/*
 * Receiving side of a match system: SystemBase registers SystemHandler as its GameDispatcher
 * listener.
 */
#pragma once
#include "engine/core/Payload.h"

namespace HxFramework::ECS {

class ISystemHandle {
 public:
  virtual ~ISystemHandle() = default;
  virtual void SystemHandler(const engine::Payload& payload) = 0;
};

}  // namespace HxFramework::ECS
