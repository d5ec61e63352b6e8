#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

namespace QM01 {

// Saves the name, portrait and flag chosen on the player-info pop-up.
class ModifyPlayerBaseInfoCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void ModifyPlayerBaseInfo(const engine::Payload& p);
};

}  // namespace QM01
