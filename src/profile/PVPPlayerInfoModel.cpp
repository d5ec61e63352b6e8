/*
 * Stores the match result in the row first, then sends it on as the streak command's payload.
 */
#include "profile/PVPPlayerInfoModel.h"

#include "framework/CommandDispatcher.h"
#include "profile/CmdEnum.h"

namespace QM01 {

void PVPPlayerInfoModel::SetIsWin(bool value) {
  isWin_ = value;
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(
      static_cast<int>(CmdEnum::SetPlayerWinsStreak), value);
}

}  // namespace QM01
