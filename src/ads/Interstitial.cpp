/*
 * Connects a full-screen interstitial to the mediation network, its analytics and the inherited
 * state handlers. Listeners are attached on the first request, before the load starts, so its
 * outcome is not missed. From then on the events drive the unit: loading, opening, payment and
 * closing each end in a handler that the manager's callback hears from.
 */
#include "ads/Interstitial.h"

#include <utility>

#include "engine/core/Log.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/GameEvent2.h"
#include "services/StatsSdk.h"

namespace HxSDK::Ad {
namespace {

using services::AdError;
using services::AdInfo;

std::string IdText(const Interstitial& unit) { return std::to_string(unit.Id()); }

}  // namespace

Interstitial::Interstitial(int id, std::string adUnitId, bool isNpa)
    : MediationAd(id, std::move(adUnitId), isNpa, services::AdFormat::Interstitial) {}

// Either source is enough: the network's own answer, or a load state left at OnAdLoaded by the
// loaded event.
bool Interstitial::IsLoadedFromAdInstance() const {
  return network().IsReady(format(), AdUnitId()) || AdLoadState() == AdState::OnAdLoaded;
}

void Interstitial::CreateAd() {
  AdBase::CreateAd();
  // One unit is requested many times over its life, but its listeners are attached once.
  if (m_IsCreated) return;
  Listen<Interstitial>(&Events::loaded, [](Interstitial& self, const AdInfo&) {
    engine::Log::Info("AD: Interstitial AdLoaded, Id:" + IdText(self));
    self.Trace("OnAdLoaded");
    self.HandleOnAdLoaded();
  });
  Listen<Interstitial>(&Events::loadFailed, [](Interstitial& self, const AdError& error) {
    engine::Log::Info("AD: Interstitial AdFailedToLoad with message: " + error.message +
                      " Id:" + IdText(self));
    self.HandleOnAdFailedToLoad();
  });
  // The first callback changes the resume switch at once, without waiting for the main thread; the
  // second needs the unit and does the logging, counting and state change there.
  Listen<Interstitial>(
      &Events::displayed, [](const AdInfo&) { ClearEnableShow(); },
      [](Interstitial& self, const AdInfo&) {
        engine::Log::Info("AD: Interstitial AdOpening, Id:" + IdText(self));
        self.Trace("OnAdOpened");
        Analytics::Analytics::Event2("AD_Itt_OnAdOpened");
        // Impressions are counted on the displayed event, so a show attempt that fails adds
        // nothing to these counts.
        GameEvent2::int_show_count();
        services::StatsSdk::Instance().NewAdEvent("show", "interstitial", "mediation", "");
        self.HandleOnAdOpening();
      });
  Listen<Interstitial>(&Events::hidden, [](Interstitial& self, const AdInfo&) {
    engine::Log::Info("AD: Interstitial AdClosed, Id:" + IdText(self));
    self.Trace("OnAdClosed");
    self.HandleOnAdClosed();
  });
  // A failed show is counted under its own event and reported as a state, which lets the manager
  // release callers waiting on the ad.
  Listen<Interstitial>(&Events::displayFailed, [](Interstitial& self, const AdError&) {
    Analytics::Analytics::Event2("AD_Itt_OnAdFailedToShow");
    self.HandleOnAdFailedShow();
  });
  Listen<Interstitial>(&Events::revenuePaid, [](Interstitial& self, const AdInfo& info) {
    AdRevenue(info);
    engine::Log::Info("AD: Interstitial PaidEvent, Id:" + IdText(self));
    self.Trace("OnPaidEvent");
    self.HandleOnPaidEvent();
  });
  m_IsCreated = true;
}

void Interstitial::RequestAd() {
  CreateAd();
  network().Load(format(), AdUnitId());
}

}  // namespace HxSDK::Ad
