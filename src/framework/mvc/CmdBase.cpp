/*
 * Registers a command's handlers on CommandDispatcher, each sharing ownership of the command.
 */
#include "framework/mvc/CmdBase.h"

#include "framework/CommandDispatcher.h"

namespace HxFramework::MVC {

void CmdBase::AddCmd(int key, Handler handler) {
  // The lock is null inside a constructor, so register only once a shared_ptr owns the command.
  CommandDispatcher::Instance().AddEventListener(key,
                                                 handler.KeepingAlive(weak_from_this().lock()));
}

}  // namespace HxFramework::MVC
