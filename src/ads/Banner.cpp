/*
 * Runs a banner view on the mediation network and reports its events to the inherited state
 * handlers. The first request creates the view and attaches the listeners, and each request then
 * starts a load. Showing and hiding update the base state before the network's view. Readiness is
 * not queried from the network, so news of a load comes from the loaded and failed events.
 */
#include "ads/Banner.h"

#include <utility>

#include "engine/core/Log.h"

namespace HxSDK::Ad {
namespace {

using services::AdError;
using services::AdInfo;

}  // namespace

// The size argument is ignored. The position is stored because the view is not created until the
// first request.
Banner::Banner(int id, std::string adUnitId, bool isNpa, Config::AdSize,
               Config::BannerPosition bannerPosition)
    : MediationAd(id, std::move(adUnitId), isNpa, services::AdFormat::Banner),
      bannerPosition_(bannerPosition) {}

void Banner::CreateAd() {
  AdBase::CreateAd();
  // Later requests stop here, so one unit creates one view and one set of listeners.
  if (m_IsCreated) return;
  network().CreateBanner(format(), AdUnitId(), static_cast<int>(bannerPosition_));
  Listen<Banner>(&Events::loaded, [](Banner& self, const AdInfo&) {
    engine::Log::Info("AD: Banner AdLoaded, Id:" + std::to_string(self.Id()));
    self.Trace("OnAdLoaded");
    self.HandleOnAdLoaded();
  });
  Listen<Banner>(&Events::loadFailed, [](Banner& self, const AdError& error) {
    engine::Log::Info("AD: Banner AdFailedToLoad with message: " + error.message +
                      "Id:" + std::to_string(self.Id()));
    self.HandleOnAdFailedToLoad();
  });
  // A click sends the player away at once, maybe before another frame runs.
  ListenAtOnce(&Events::clicked, [](const AdInfo&) { ClearEnableShow(); });
  Listen<Banner>(&Events::revenuePaid, [](Banner& self, const AdInfo& info) {
    engine::Log::Info("AD: Banner PaidEvent, Id:" + std::to_string(self.Id()));
    self.Trace("OnPaidEvent");
    AdRevenue(info);
  });
  // Expanded and collapsed stand in for opened and closed: a banner that is merely shown or hidden
  // does not pass through these two handlers.
  Listen<Banner>(&Events::expanded, [](Banner& self, const AdInfo&) {
    engine::Log::Info("AD: Banner AdOpened, Id:" + std::to_string(self.Id()));
    self.Trace("OnAdOpened");
    self.HandleOnAdOpening();
  });
  Listen<Banner>(&Events::collapsed, [](Banner& self, const AdInfo&) {
    engine::Log::Info("AD: Banner AdClosed, Id:" + std::to_string(self.Id()));
    self.Trace("OnAdClosed");
    self.HandleOnAdClosed();
  });
  m_IsCreated = true;
}

void Banner::RequestAd() {
  CreateAd();
  network().Load(format(), AdUnitId());
}

void Banner::Show(std::string_view adPos) {
  AdBase::Show(adPos);
  network().ShowBanner(format(), AdUnitId());
}

void Banner::Hide() {
  AdBase::Hide();
  network().HideBanner(format(), AdUnitId());
}

}  // namespace HxSDK::Ad
