#pragma once
#include <memory>

#include "engine/core/Payload.h"
#include "framework/GameDispatcher.h"
#include "framework/Handler.h"
#include "framework/ecs/IInit.h"
#include "framework/ecs/ISystemHandle.h"

namespace HxFramework::ECS {

// A match system listening on GameDispatcher under the integer value of its label. Added as a
// shared object, it lives as long as its handler stays registered.
template <class T>
class SystemBase : public IInit,
                   public ISystemHandle,
                   public std::enable_shared_from_this<SystemBase<T>> {
 public:
  void Init() override {
    GameDispatcher::Instance().AddEventListener(
        static_cast<int>(Label()),
        Handler::Of(this, &SystemBase::SystemHandler).KeepingAlive(this->weak_from_this().lock()));
  }

  virtual T Label() const = 0;
  virtual void SetLabel(T label) = 0;
};

}  // namespace HxFramework::ECS
