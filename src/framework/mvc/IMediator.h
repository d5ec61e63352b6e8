/*
 * Contract between a panel's mediator and the MVC root that registers it by name.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace HxFramework::MVC {

class IMediator {
 public:
  virtual ~IMediator() = default;
  virtual std::string MediatorName() const = 0;
  virtual engine::Ref<engine::Component> ViewComponent() const = 0;
  virtual void SetViewComponent(engine::Ref<engine::Component> view) = 0;
  virtual std::vector<int> ListNotificationInterests() const = 0;
  virtual void OnRegister() = 0;
  // Called after the mediator has left the map and its handlers are unregistered.
  virtual void OnRemove() = 0;
};

}  // namespace HxFramework::MVC
