#pragma once
#include <memory>
#include <utility>

#include "framework/mvc/IViewInteractionManager.h"

namespace HxFramework::MVC {

// Made through Create, which runs its Init() to construct the route groups.
class ViewInteractionManagerBase : public IViewInteractionManager {
 public:
  template <class T, class... Args>
  static std::shared_ptr<T> Create(Args&&... args) {
    std::shared_ptr<T> manager = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<IViewInteractionManager&>(*manager).Init();
    return manager;
  }
};

}  // namespace HxFramework::MVC
