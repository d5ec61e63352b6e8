/*
 * Turns the network's rewarded callbacks into unit states, log lines and analytics events.
 * RequestAd first makes sure the subscriptions exist and then asks the network to load. Each
 * callback is posted to the main thread, where a HandleOn... step passes the state on.
 */
#include "ads/Reward.h"

#include <utility>

#include "engine/core/Log.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/GameEvent2.h"
#include "services/StatsSdk.h"

namespace HxSDK::Ad {
namespace {

using services::AdError;
using services::AdInfo;

std::string IdText(const Reward& unit) { return std::to_string(unit.Id()); }

}  // namespace

Reward::Reward(int id, std::string adUnitId, bool isNpa)
    : MediationAd(id, std::move(adUnitId), isNpa, services::AdFormat::Rewarded) {}

bool Reward::IsLoadedFromAdInstance() const {
  // Either sign is enough: the network reporting the unit ready, or the last recorded state being
  // a finished load.
  return network().IsReady(format(), AdUnitId()) || AdLoadState() == AdState::OnAdLoaded;
}

// Subscribing waits until the first request because Listen takes weak_from_this(), which is still
// empty in a constructor.
void Reward::CreateAd() {
  AdBase::CreateAd();
  // Handlers are appended and not replaced, so a second pass would count each show, revenue report
  // and reward twice.
  if (m_IsCreated) return;
  Listen<Reward>(&Events::loaded, [](Reward& self, const AdInfo&) {
    engine::Log::Info("AD: Reward AdLoaded, Id:" + IdText(self));
    self.Trace("OnAdLoaded");
    self.HandleOnAdLoaded();
  });
  Listen<Reward>(&Events::loadFailed, [](Reward& self, const AdError& error) {
    engine::Log::Info("AD: Reward AdFailedToLoad with message: " + error.message +
                      " Id:" + IdText(self));
    self.HandleOnAdFailedToLoad();
  });
  Listen<Reward>(
      &Events::displayed, [](const AdInfo&) { ClearEnableShow(); },
      [](Reward& self, const AdInfo&) {
        engine::Log::Info("AD: Reward AdOpening with message: Id:" + IdText(self));
        self.Trace("OnAdOpened");
        Analytics::Analytics::Event2("AD_Reward_OnAdOpened");
        GameEvent2::reward_show_count();
        services::StatsSdk::Instance().NewAdEvent("show", "rewarded_video", "mediation", "");
        self.HandleOnAdOpening();
      });
  Listen<Reward>(&Events::revenuePaid, [](Reward& self, const AdInfo& info) {
    AdRevenue(info);
    engine::Log::Info("AD: Reward PaidEvent, Id:" + IdText(self));
    self.Trace("OnPaidEvent");
    self.HandleOnPaidEvent();
  });
  Listen<Reward>(&Events::hidden, [](Reward& self, const AdInfo&) {
    engine::Log::Info("AD: Reward AdClosed, Id:" + IdText(self));
    self.Trace("OnAdClosed");
    self.HandleOnAdClosed();
  });
  Listen<Reward>(&Events::displayFailed, [](Reward& self, const AdError&) {
    Analytics::Analytics::Event2("AD_Reward_OnAdFailedToShow");
    self.HandleOnAdFailedShow();
  });
  // Earning has its own callback, so closing the ad pays nothing by itself.
  ListenReward<Reward>([](Reward& self) {
    engine::Log::Info("AD: Reward UserEarnedReward, Id:" + IdText(self));
    self.HandleOnAdReward();
  });
  m_IsCreated = true;
}

void Reward::RequestAd() {
  CreateAd();
  network().Load(format(), AdUnitId());
}

}  // namespace HxSDK::Ad
