/*
 * Handles the lottery messages: a spin, the opening of a box and the reset for a new day. Draws
 * come from LotteryItemModelProxy, box flags live in LotteryGiftBoxModelProxy, and the spin date
 * and count belong to the player data.
 */
#include "profile/LotteryCmd.h"

#include "data/DateTime.h"
#include "data/DateTimeUtil.h"
#include "profile/CmdEnum.h"
#include "profile/GiftBoxEnum.h"
#include "profile/LotteryGiftBoxModelProxy.h"
#include "profile/LotteryItemModelProxy.h"
#include "profile/MenuCmdKeys.h"
#include "profile/PlayerModelProxy.h"

namespace QM01 {

void LotteryCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(CmdEnum::StartLottery),
                  HxFramework::Handler::Of(this, &LotteryCmd::StartLottery));
  CmdBase::AddCmd(static_cast<int>(CmdEnum::LotteryOpenGiftBox),
                  HxFramework::Handler::Of(this, &LotteryCmd::LotteryOpenGiftBox));
  CmdBase::AddCmd(static_cast<int>(CmdEnum::PlayerClearLotteryCnt),
                  HxFramework::Handler::Of(this, &LotteryCmd::PlayerClearLotteryCnt));
}

void LotteryCmd::StartLottery(const engine::Payload&) {
  // The spin is paid by the sender.
  RaiseView(ViewEnum::StartLottery, LotteryItemModelProxy::Instance().StartLottery());
  auto& proxy = PlayerModelProxy::Instance();
  // The result has already been raised to the view at this point; the date and the count follow
  // it.
  proxy.PlayerModel().SetLastLotteryDateTime(DateTimeUtil::GetDateZeroTimeStamp(DateTime::Now()));
  proxy.AddCurDayLotteryCnt(1);
}

void LotteryCmd::LotteryOpenGiftBox(const engine::Payload& p) {
  // The sender must pass a GiftBoxEnum, not its number or name.
  const auto value = engine::PayloadCast<GiftBoxEnum>(p);
  LotteryGiftBoxModelProxy::Instance().SetGiftBoxIsOpen(value);
}

void LotteryCmd::PlayerClearLotteryCnt(const engine::Payload&) {
  // Flags and count are reset together: with only the count cleared, boxes opened earlier would
  // still count as open when the new spins reach them.
  LotteryGiftBoxModelProxy::Instance().ResetAllGiftBox();
  PlayerModelProxy::Instance().PlayerModel().SetLotteryCnt(0);
}

}  // namespace QM01
