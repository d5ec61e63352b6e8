/*
 * Gives scene singletons a common OnInit hook behind a virtual destructor.
 */
#pragma once

namespace HxFramework {

class ISceneObjectSingleton {
 public:
  virtual ~ISceneObjectSingleton() = default;
  virtual void OnInit() = 0;
};

}  // namespace HxFramework
