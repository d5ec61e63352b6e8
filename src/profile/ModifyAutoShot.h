#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

namespace QM01 {

// Turns automatic fire on or off.
class ModifyAutoShot : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void SetAutoShot(const engine::Payload& p);
};

}  // namespace QM01
