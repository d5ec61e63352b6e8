/*
 * Passes profile changes on to the one PlayerModel it owns and works out how long the player was
 * away. Count changes read the model, add and set the result. Quit time and offline time use the
 * same clock, so their stamps can be subtracted.
 */
#include "profile/PlayerModelProxy.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "data/DateTime.h"
#include "data/DateTimeUtil.h"
#include "profile/Saturating.h"

namespace QM01 {
namespace {

constexpr int kMaxOfflineSeconds = 86400;

std::int64_t Now() { return DateTimeUtil::DateTimeToTimeStamp(DateTime::Now()); }

}  // namespace

PlayerModelProxy::PlayerModelProxy() : playerModel_(std::make_unique<QM01::PlayerModel>()) {}

void PlayerModelProxy::SetCoin(int coinNum) { playerModel_->SetCurCoin(coinNum); }

void PlayerModelProxy::ModifyPVPMapId(int mapId) { playerModel_->SetCurPVPMapId(mapId); }

void PlayerModelProxy::ModifyZombieMapId(int mapId) { playerModel_->SetCurZombieMapId(mapId); }

void PlayerModelProxy::SetQuitApplicationTime() { playerModel_->SetQuitApplicationTime(Now()); }

void PlayerModelProxy::AddCurDayLotteryCnt(int addCnt) {
  // A sum past the range of int stops at its bound: at 2147483647, adding 1 leaves 2147483647.
  playerModel_->SetLotteryCnt(SaturatingAdd(playerModel_->LotteryCnt(), addCnt));
}

void PlayerModelProxy::SetWinsStreak(bool win) {
  playerModel_->SetCurWinningStreak(win ? SaturatingAdd(playerModel_->CurWinningStreak(), 1) : 0);
}

void PlayerModelProxy::SetPlayerName(std::string name) {
  playerModel_->SetCurName(std::move(name));
}

void PlayerModelProxy::SetPlayerCountry(int flagId) { playerModel_->SetCurCountryId(flagId); }

void PlayerModelProxy::SetPlayerHead(int headId) { playerModel_->SetCurHeadId(headId); }

int PlayerModelProxy::GetOfflineTime() const {
  // A clock set far back, or a damaged stamp, must not overflow the result.
  const std::int64_t seconds = SaturatingSub(Now(), playerModel_->QuitApplicationTime());
  // Clamps in 64 bits before the cast, since the difference may not fit an int. 90000 seconds away
  // count as 86400, while a quit stamp 50 seconds ahead of now gives -50.
  return static_cast<int>(
      std::clamp<std::int64_t>(seconds, std::numeric_limits<int>::min(), kMaxOfflineSeconds));
}

}  // namespace QM01
