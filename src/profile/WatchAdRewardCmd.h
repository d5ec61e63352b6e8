#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

namespace QM01 {

// Counts the claims of the ad rewards.
class WatchAdRewardCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void AdRewardResetAllCurDayEnableObtainCnt(const engine::Payload& p);
  void AdRewardObtainReward(const engine::Payload& p);
};

}  // namespace QM01
