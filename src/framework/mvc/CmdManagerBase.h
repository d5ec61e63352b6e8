#pragma once
#include <memory>
#include <utility>

#include "framework/mvc/ICmdManager.h"

namespace HxFramework::MVC {

// A command manager: made through Create, which runs its Init() to construct its commands. The
// manager itself is not needed afterwards.
class CmdManagerBase : public ICmdManager {
 public:
  template <class T, class... Args>
  static std::shared_ptr<T> Create(Args&&... args) {
    std::shared_ptr<T> manager = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<ICmdManager&>(*manager).Init();
    return manager;
  }
};

}  // namespace HxFramework::MVC
