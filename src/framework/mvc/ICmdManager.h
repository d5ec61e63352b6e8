/*
 * Init is where a command manager builds its commands; CmdManagerBase::Create calls it.
 */
#pragma once

namespace HxFramework::MVC {

class ICmdManager {
 public:
  virtual ~ICmdManager() = default;
  virtual void Init() = 0;
};

}  // namespace HxFramework::MVC
