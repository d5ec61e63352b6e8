#pragma once
#include <memory>
#include <utility>

#include "framework/ecs/IInit.h"

namespace HxFramework::ECS {

// Made through Create, which runs its Init() to add the systems; it keeps no list of them.
class SystemManagerBase : public IInit {
 public:
  template <class T, class... Args>
  static std::shared_ptr<T> Create(Args&&... args) {
    std::shared_ptr<T> manager = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<IInit&>(*manager).Init();
    return manager;
  }

  template <class T>
  void AddSystem(std::shared_ptr<T> system) {
    system->Init();
  }
};

}  // namespace HxFramework::ECS
