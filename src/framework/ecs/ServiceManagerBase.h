#pragma once
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "framework/ecs/IExecute.h"
#include "framework/ecs/IInit.h"
#include "framework/ecs/ServiceBase.h"

namespace HxFramework::ECS {

// Runs its services once per frame, in the order they were added. Made through Create, which
// runs its Init() once the (empty) list exists.
class ServiceManagerBase : public IExecute, public IInit {
 public:
  template <class T, class... Args>
  static std::shared_ptr<T> Create(Args&&... args) {
    std::shared_ptr<T> manager = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<IInit&>(*manager).Init();
    return manager;
  }

  void AddService(std::shared_ptr<ServiceBase> service) { services.push_back(std::move(service)); }

  // A failing service ends this pass; the error goes to the caller.
  void Execute() override {
    for (std::size_t i = 0; i < services.size(); ++i) {
      const std::shared_ptr<ServiceBase> service = services[i];
      service->Execute();
    }
  }

 protected:
  std::vector<std::shared_ptr<ServiceBase>> services;
};

}  // namespace HxFramework::ECS
