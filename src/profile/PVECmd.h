#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

namespace QM01 {

// Selects PVE levels and opens their star boxes and coin rewards.
class PVECmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void PVESwitchLevel(const engine::Payload& p);
  void PVEPanelOpenMapGiftBox(const engine::Payload& p);
  void PVELevelIsReceiveCoin(const engine::Payload& p);
};

}  // namespace QM01
