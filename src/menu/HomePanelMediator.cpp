/*
 * Keeps the home page's copy of the profile current and tells the page which part to redraw.
 * InitPageData fills the copy on opening, and OnRegister then ties profile notifications to
 * handlers. A handler that stores data does so even while the page is hidden, but redraws go
 * through ActivePanel and reach a visible page only. It also decides when the rating prompt and
 * the lottery badge are due.
 */
#include "menu/HomePanelMediator.h"

#include <string>
#include <utility>

#include "menu/HomePanel.h"
#include "profile/LotteryGiftBoxModelProxy.h"
#include "profile/PVPCountryProxy.h"
#include "profile/PlayerModelProxy.h"
#include "profile/ViewEnum.h"

namespace QM01 {

HomePanelMediator::HomePanelMediator(engine::Ref<engine::Component> panel)
    : Mediator(std::string(NAME), std::move(panel)) {}

::QM01::HomePanel* HomePanelMediator::HomePanel() const {
  // Gives null when the view is gone or is another kind of component, so callers must check the
  // result.
  return dynamic_cast<::QM01::HomePanel*>(ViewComponent().get());
}

::QM01::HomePanel* HomePanelMediator::ActivePanel() const {
  ::QM01::HomePanel* panel = HomePanel();
  return panel && panel->gameObject().activeInHierarchy() ? panel : nullptr;
}

void HomePanelMediator::OnRegister() {
  Mediator::OnRegister();
  using M = HomePanelMediator;
  // Both lottery notifications share one handler because the badge is worked out afresh from the
  // proxy, whichever of them changed.
  const std::pair<ViewEnum, void (M::*)(const engine::Payload&)> bindings[] = {
      {ViewEnum::AdRewardLastObtainRewardTimeChanged, &M::OnAdRewardLastObtainRewardTimeChanged},
      {ViewEnum::ModifiedPlayerBaseInfo, &M::OnModifiedPlayerBaseInfo},
      {ViewEnum::DailyRewardSinged, &M::OnDailyRewardSinged},
      {ViewEnum::PlayerCurLotteryCntChanged, &M::OnLotteryChanged},
      {ViewEnum::LotteryGiftBoxIsOpenChanged, &M::OnLotteryChanged},
      {ViewEnum::PlayerCoinChanged, &M::OnPlayerCoinChanged},
  };
  for (const auto& [id, handler] : bindings)
    AddEventListener(static_cast<int>(id), HxFramework::Handler::Of(this, handler));
}

void HomePanelMediator::ReadBaseInfo() {
  const PlayerModel& player = PlayerModelProxy::Instance().PlayerModel();
  PageData.CurHeadId = player.CurHeadId();
  PageData.CurCountryId = player.CurCountryId();
  PageData.CurName = player.CurName();
  // The flag is looked up by the country id, so that id must be copied first.
  PageData.CurFlagName = PVPCountryProxy::Instance().GetFlagByCountryId(PageData.CurCountryId);
}

void HomePanelMediator::InitPageData() {
  const PlayerModel& player = PlayerModelProxy::Instance().PlayerModel();
  PageData.CurCoin = player.CurCoin();
  ReadBaseInfo();
  PageData.LastObtainWatchAdRewardTime = player.AdRewardLastObtainTime();
  PageData.DailyRewardLastSignDate = player.DailyRewardLastSignDate();
}

bool HomePanelMediator::CheckEnableOpenRatePanel() {
  PlayerModel& p = PlayerModelProxy::Instance().PlayerModel();
  if (p.IsRateFive()) return false;
  // Due after the first battle of a new player who has not been asked, or at three battles with at
  // most one earlier prompt. With one battle and a count of 0 it returns true and the count
  // becomes 1, so asking again at once returns false.
  const bool due = (p.IsNewPlayer() && p.BattleNum() == 1 && p.IsOpenRateNum() <= 0) ||
                   (p.BattleNum() == 3 && p.IsOpenRateNum() <= 1);
  if (due) p.SetIsOpenRateNum(p.IsOpenRateNum() + 1);
  return due;
}

bool HomePanelMediator::CheckLotteryGiftBoxEnableOpen() const {
  return LotteryGiftBoxModelProxy::Instance().CheckGiftBoxEnableOpen();
}

void HomePanelMediator::OnAdRewardLastObtainRewardTimeChanged(const engine::Payload& p) {
  // The payload must hold a 64-bit integer. The time is stored before the restart, because the
  // countdown reads it when it begins.
  PageData.LastObtainWatchAdRewardTime = engine::PayloadCast<std::int64_t>(p);
  if (::QM01::HomePanel* panel = ActivePanel()) panel->RestartFreeRewardCountdown();
}

void HomePanelMediator::OnModifiedPlayerBaseInfo(const engine::Payload&) {
  ReadBaseInfo();
  if (::QM01::HomePanel* panel = ActivePanel()) panel->DrawPlayerCard();
}

void HomePanelMediator::OnDailyRewardSinged(const engine::Payload&) {
  PageData.DailyRewardLastSignDate =
      PlayerModelProxy::Instance().PlayerModel().DailyRewardLastSignDate();
  if (::QM01::HomePanel* panel = ActivePanel()) panel->DrawDailyBadge();
}

void HomePanelMediator::OnLotteryChanged(const engine::Payload&) {
  if (::QM01::HomePanel* panel = ActivePanel()) panel->DrawLotteryBadge();
}

void HomePanelMediator::OnPlayerCoinChanged(const engine::Payload& p) {
  const int coins = engine::PayloadCast<int>(p);
  // Updates the drawn number and leaves PageData.CurCoin alone; GetCoinByAdCallBack adds its
  // reward to that field itself.
  if (::QM01::HomePanel* panel = ActivePanel()) panel->ShowCoinCount(coins);
}

}  // namespace QM01
