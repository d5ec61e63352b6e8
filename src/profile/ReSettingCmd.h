#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

namespace QM01 {

// Puts every setting back to its default.
class ReSettingCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void ResetSetting(const engine::Payload& p);
};

}  // namespace QM01
