/*
 * Passes the bool payload of the ModifyAutoShot command to SettingProxy and logs the value that
 * was set.
 */
#include "profile/ModifyAutoShot.h"

#include <string>

#include "engine/core/Log.h"
#include "profile/CmdEnum.h"
#include "profile/SettingProxy.h"

namespace QM01 {

void ModifyAutoShot::AddCmd() {
  // The qualified name is needed: the override without parameters hides the base overload that
  // takes a key and a handler.
  CmdBase::AddCmd(static_cast<int>(CmdEnum::ModifyAutoShot),
                  HxFramework::Handler::Of(this, &ModifyAutoShot::SetAutoShot));
}

void ModifyAutoShot::SetAutoShot(const engine::Payload& p) {
  const bool value = engine::PayloadCast<bool>(p);
  SettingProxy::Instance().SetAutoShot(value);
  engine::Log::Info(std::string("set") + (value ? "True" : "False"));
}

}  // namespace QM01
