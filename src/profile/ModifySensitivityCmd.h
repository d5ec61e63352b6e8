#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

namespace QM01 {

// Sets the look sensitivity.
class ModifySensitivityCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void ModifySensitivity(const engine::Payload& p);
};

}  // namespace QM01
