#pragma once
#include "engine/core/Payload.h"
#include "framework/mvc/CmdBase.h"

namespace QM01 {

// Credits and debits coins. Spending is not checked here: the senders check the balance.
class PlayerCoinCmd : public HxFramework::MVC::CmdBase {
 protected:
  void AddCmd() override;

 private:
  void PlayerObtainCoin(const engine::Payload& p);
  void PlayerCostCoin(const engine::Payload& p);
};

}  // namespace QM01
