/*
 * Common base of commands; its virtual destructor allows deletion through ICmd.
 */
#pragma once

namespace HxFramework::MVC {

class ICmd {
 public:
  virtual ~ICmd() = default;
};

}  // namespace HxFramework::MVC
