#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

namespace QM01 {

// Sets the look sensitivity through a scope.
class ModifySniperSensitivityCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void ModifySniperSensitivity(const engine::Payload& p);
};

}  // namespace QM01
