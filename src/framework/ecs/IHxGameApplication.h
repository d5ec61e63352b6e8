/*
 * Start-up hooks of a match root: systems first, then the service manager.
 */
#pragma once

namespace HxECS {

class IHxGameApplication {
 public:
  virtual ~IHxGameApplication() = default;
  virtual void InitSystems() = 0;
  virtual void InitServiceManager() = 0;
};

}  // namespace HxECS
