/*
 * Handles the daily sign-in message by updating the player model: the date of the last sign, the
 * day count and, after a full week, the round number. DailyRewardModelProxy looks up rewards by
 * such a round and day.
 */
#include "profile/DailyRewardCmd.h"

#include "data/DateTime.h"
#include "data/DateTimeUtil.h"
#include "profile/CmdEnum.h"
#include "profile/MenuCmdKeys.h"
#include "profile/PlayerModelProxy.h"
#include "profile/Saturating.h"

namespace QM01 {

void DailyRewardCmd::AddCmd() {
  CmdBase::AddCmd(static_cast<int>(CmdEnum::DailyRewardSinged),
                  HxFramework::Handler::Of(this, &DailyRewardCmd::DailyRewardSinged));
}

void DailyRewardCmd::DailyRewardSinged(const engine::Payload& p) {
  engine::PayloadCast<int>(p);  // the signed day's id: checked, not needed
  auto& model = PlayerModelProxy::Instance().PlayerModel();
  // Stores the start of today rather than the moment of signing, so two times on the same day give
  // the same stamp.
  model.SetDailyRewardLastSignDate(DateTimeUtil::GetDateZeroTimeStamp(DateTime::Now()));
  model.SetDailyRewardSignDays(SaturatingAdd(model.DailyRewardSignDays(), 1));
  // The view event goes out when date and day count are stored but the round number is not yet
  // raised.
  RaiseView(ViewEnum::DailyRewardSinged);
  // The count is read back after the increase: signing with 6 stored gives 7, which passes the
  // test and raises the round by one.
  if (model.DailyRewardSignDays() > 6)
    model.SetDailyRewardSignRoundNumber(SaturatingAdd(model.DailyRewardSignRoundNumber(), 1));
}

}  // namespace QM01
