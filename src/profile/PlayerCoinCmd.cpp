/*
 * Turns the two coin commands into balance changes on the player model, whose setter saves the
 * total and notifies the views.
 */
#include "profile/PlayerCoinCmd.h"

#include "profile/CmdEnum.h"
#include "profile/PlayerModelProxy.h"
#include "profile/Saturating.h"

namespace QM01 {

void PlayerCoinCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(CmdEnum::PlayerObtainCoin),
                  HxFramework::Handler::Of(this, &PlayerCoinCmd::PlayerObtainCoin));
  CmdBase::AddCmd(static_cast<int>(CmdEnum::PlayerCostCoin),
                  HxFramework::Handler::Of(this, &PlayerCoinCmd::PlayerCostCoin));
}

void PlayerCoinCmd::PlayerObtainCoin(const engine::Payload& p) {
  const int coins = engine::PayloadCast<int>(p);
  auto& model = PlayerModelProxy::Instance().PlayerModel();
  // Saturates, so a large credit stops at the top of the int range instead of wrapping to a
  // negative balance.
  model.SetCurCoin(SaturatingAdd(model.CurCoin(), coins));
}

void PlayerCoinCmd::PlayerCostCoin(const engine::Payload& p) {
  const int coins = engine::PayloadCast<int>(p);
  auto& model = PlayerModelProxy::Instance().PlayerModel();
  model.SetCurCoin(SaturatingSub(model.CurCoin(), coins));
}

}  // namespace QM01
