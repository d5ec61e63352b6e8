#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

namespace QM01 {

// Counts consecutive won matches.
class ModifyWinsStreakCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void SetPlayerWinsStreak(const engine::Payload& p);
};

}  // namespace QM01
