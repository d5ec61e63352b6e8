#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

namespace QM01 {

// Turns aim assist on or off.
class ModifyAutomaticLockingCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void ModifyAutomaticLocking(const engine::Payload& p);
};

}  // namespace QM01
