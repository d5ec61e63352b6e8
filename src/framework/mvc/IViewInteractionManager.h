/*
 * Init builds the route groups; ViewInteractionManagerBase::Create calls it after construction.
 */
#pragma once

namespace HxFramework::MVC {

class IViewInteractionManager {
 public:
  virtual ~IViewInteractionManager() = default;
  virtual void Init() = 0;
};

}  // namespace HxFramework::MVC
