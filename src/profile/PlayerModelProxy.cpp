#include "profile/PlayerModelProxy.h"

#include <algorithm>
#include <utility>

#include "data/DateTime.h"
#include "data/DateTimeUtil.h"

namespace QM01 {
namespace {

constexpr int kMaxOfflineSeconds = 86400;

int Now() { return DateTimeUtil::DateTimeToTimeStamp(DateTime::Now()); }

}  // namespace

PlayerModelProxy::PlayerModelProxy() : playerModel_(std::make_unique<QM01::PlayerModel>()) {}

void PlayerModelProxy::SetCoin(int coinNum) { playerModel_->SetCurCoin(coinNum); }

void PlayerModelProxy::ModifyPVPMapId(int mapId) { playerModel_->SetCurPVPMapId(mapId); }

void PlayerModelProxy::ModifyZombieMapId(int mapId) { playerModel_->SetCurZombieMapId(mapId); }

void PlayerModelProxy::SetQuitApplicationTime() { playerModel_->SetQuitApplicationTime(Now()); }

void PlayerModelProxy::AddCurDayLotteryCnt(int addCnt) {
  playerModel_->SetLotteryCnt(playerModel_->LotteryCnt() + addCnt);
}

void PlayerModelProxy::SetWinsStreak(bool win) {
  playerModel_->SetCurWinningStreak(win ? playerModel_->CurWinningStreak() + 1 : 0);
}

void PlayerModelProxy::SetPlayerName(std::string name) {
  playerModel_->SetCurName(std::move(name));
}

void PlayerModelProxy::SetPlayerCountry(int flagId) { playerModel_->SetCurCountryId(flagId); }

void PlayerModelProxy::SetPlayerHead(int headId) { playerModel_->SetCurHeadId(headId); }

int PlayerModelProxy::GetOfflineTime() const {
  return std::min(Now() - playerModel_->QuitApplicationTime(), kMaxOfflineSeconds);
}

}  // namespace QM01
