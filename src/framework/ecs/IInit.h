/*
 * Set-up step run after construction, when virtual calls and weak_from_this work.
 */
#pragma once

namespace HxFramework::ECS {

class IInit {
 public:
  virtual ~IInit() = default;
  virtual void Init() = 0;
};

}  // namespace HxFramework::ECS
