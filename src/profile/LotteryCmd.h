#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

namespace QM01 {

// Spins the lottery, opens its boxes and starts a new lottery day.
class LotteryCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void StartLottery(const engine::Payload& p);
  void LotteryOpenGiftBox(const engine::Payload& p);
  void PlayerClearLotteryCnt(const engine::Payload& p);
};

}  // namespace QM01
