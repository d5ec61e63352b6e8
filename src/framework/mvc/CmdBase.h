#pragma once
#include <memory>
#include <utility>

#include "framework/Handler.h"
#include "framework/mvc/ICmd.h"

namespace HxFramework::MVC {

// A command: made through Create, which runs the class's AddCmd() once it is built. The command
// lives as long as one of its handlers stays registered on CommandDispatcher.
class CmdBase : public ICmd, public std::enable_shared_from_this<CmdBase> {
 public:
  template <class T, class... Args>
  static std::shared_ptr<T> Create(Args&&... args) {
    std::shared_ptr<T> command = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<CmdBase&>(*command).AddCmd();
    return command;
  }

 protected:
  // Registers the class's handlers, each through AddCmd(key, handler).
  virtual void AddCmd() = 0;
  void AddCmd(int key, Handler handler);
};

}  // namespace HxFramework::MVC
