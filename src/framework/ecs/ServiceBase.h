#pragma once
#include <memory>
#include <utility>

#include "framework/ecs/IExecute.h"
#include "framework/ecs/IInit.h"

namespace HxFramework::ECS {

// Per-frame work run by a service manager; made through Create, which runs its Init().
class ServiceBase : public IInit, public IExecute {
 public:
  template <class T, class... Args>
  static std::shared_ptr<T> Create(Args&&... args) {
    std::shared_ptr<T> service = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<IInit&>(*service).Init();
    return service;
  }
};

}  // namespace HxFramework::ECS
