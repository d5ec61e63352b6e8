#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

namespace QM01 {

// Records today's sign-in; the day's items are granted by the sender.
class DailyRewardCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void DailyRewardSinged(const engine::Payload& p);
};

}  // namespace QM01
