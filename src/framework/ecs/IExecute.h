/*
 * Interface for work done in one step per call, such as a service's frame step.
 */
#pragma once

namespace HxFramework::ECS {

class IExecute {
 public:
  virtual ~IExecute() = default;
  virtual void Execute() = 0;
};

}  // namespace HxFramework::ECS
