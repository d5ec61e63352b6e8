#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

namespace QM01 {

// Chooses, unlocks and rewards the team-match maps.
class PVPMapCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void PVPSwitchMap(const engine::Payload& p);
  void PVPMapUnLock(const engine::Payload& p);
  void PVPMapObtainMVP(const engine::Payload& p);
  void PVPPanelOpenMapGiftBox(const engine::Payload& p);
};

}  // namespace QM01
