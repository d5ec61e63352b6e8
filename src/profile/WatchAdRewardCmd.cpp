/*
 * Binds two commands, one refilling every ad reward's daily count and one taking a claim from the
 * reward whose id is in the payload.
 */
#include "profile/WatchAdRewardCmd.h"

#include "data/DateTime.h"
#include "data/DateTimeUtil.h"
#include "profile/CmdEnum.h"
#include "profile/PlayerModelProxy.h"
#include "profile/WatchADRewardBoxModelProxy.h"

namespace QM01 {

void WatchAdRewardCmd::AddCmd() {
  CmdBase::AddCmd(
      static_cast<int>(CmdEnum::AdRewardResetAllCurDayEnableObtainCnt),
      HxFramework::Handler::Of(this, &WatchAdRewardCmd::AdRewardResetAllCurDayEnableObtainCnt));
  CmdBase::AddCmd(static_cast<int>(CmdEnum::AdRewardObtainReward),
                  HxFramework::Handler::Of(this, &WatchAdRewardCmd::AdRewardObtainReward));
}

void WatchAdRewardCmd::AdRewardResetAllCurDayEnableObtainCnt(const engine::Payload&) {
  WatchADRewardBoxModelProxy::Instance().ReSetAllCurDayEnableObtainCnt();
}

void WatchAdRewardCmd::AdRewardObtainReward(const engine::Payload& p) {
  const auto value = engine::PayloadCast<int>(p);
  // An unknown id leaves the claim time alone. StartDay compares that time with today, so an
  // unstamped claim could be refilled at the next start.
  if (!WatchADRewardBoxModelProxy::Instance().AdRewardObtainReward(value)) return;
  PlayerModelProxy::Instance().PlayerModel().SetAdRewardLastObtainTime(
      DateTimeUtil::DateTimeToTimeStamp(DateTime::Now()));
}

}  // namespace QM01
