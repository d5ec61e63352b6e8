/*
 * Runs the medium-rectangle view on the mediation network, in the same way as the main banner but
 * at a fixed position. The first request creates the view and its listeners, later ones only load
 * again, and show and hide go through the base class before the network. Events reach the manager
 * through the inherited handlers.
 */
#include "ads/BannerMRec.h"

#include <utility>

#include "ads/NumberText.h"
#include "engine/core/Log.h"

namespace HxSDK::Ad {
namespace {

using services::AdError;
using services::AdInfo;

}  // namespace

// The position the manager passes is not used: the rectangle sits beside the prompts.
BannerMRec::BannerMRec(int id, std::string adUnitId, bool isNpa, Config::BannerPosition)
    : MediationAd(id, std::move(adUnitId), isNpa, services::AdFormat::MRec) {}

void BannerMRec::CreateAd() {
  AdBase::CreateAd();
  // The flag is set at the end of the first pass, so repeated requests reuse the existing view and
  // listeners.
  if (m_IsCreated) return;
  // The enum is passed as its integer value, so the numbering of BannerPosition matters to the
  // network wrapper.
  network().CreateBanner(format(), AdUnitId(),
                         static_cast<int>(Config::BannerPosition::CenterRight));
  Listen<BannerMRec>(&Events::loaded, [](BannerMRec& self, const AdInfo&) {
    engine::Log::Info("AD: Banner AdLoaded, Id:" + std::to_string(self.Id()));
    self.Trace("OnAdLoaded");
    self.HandleOnAdLoaded();
  });
  // The handler receives no error detail, so the log line is the place where the network's message
  // is kept.
  Listen<BannerMRec>(&Events::loadFailed, [](BannerMRec& self, const AdError& error) {
    engine::Log::Info("AD: Banner AdFailedToLoad with message: " + error.message +
                      "Id:" + std::to_string(self.Id()));
    self.HandleOnAdFailedToLoad();
  });
  // The switch at once, since the click sends the player away; the rectangle is read on the main
  // thread, where the network's banner views change.
  Listen<BannerMRec>(
      &Events::clicked, [](const AdInfo&) { ClearEnableShow(); },
      [](BannerMRec& self, const AdInfo&) {
        // The layout is read at the time of the click, and the format and unit identifier together
        // select the view.
        engine::Log::Error("Rect:" +
                           RectText(network().GetBannerLayout(self.format(), self.AdUnitId())));
      });
  Listen<BannerMRec>(&Events::revenuePaid, [](BannerMRec& self, const AdInfo& info) {
    engine::Log::Info("AD: Banner PaidEvent, Id:" + std::to_string(self.Id()));
    self.Trace("OnPaidEvent");
    AdRevenue(info);
  });
  // Opened and closed here mean that the rectangle was expanded or collapsed by the player's
  // interaction, not that Show or Hide was called.
  Listen<BannerMRec>(&Events::expanded, [](BannerMRec& self, const AdInfo&) {
    engine::Log::Info("AD: Banner AdOpened, Id:" + std::to_string(self.Id()));
    self.Trace("OnAdOpened");
    self.HandleOnAdOpening();
  });
  Listen<BannerMRec>(&Events::collapsed, [](BannerMRec& self, const AdInfo&) {
    engine::Log::Info("AD: Banner AdClosed, Id:" + std::to_string(self.Id()));
    self.Trace("OnAdClosed");
    self.HandleOnAdClosed();
  });
  m_IsCreated = true;
}

void BannerMRec::RequestAd() {
  CreateAd();
  network().Load(format(), AdUnitId());
}

// The base class records the placement request first, then the network makes the view visible;
// Hide keeps the same order.
void BannerMRec::Show(std::string_view adPos) {
  AdBase::Show(adPos);
  network().ShowBanner(format(), AdUnitId());
}

void BannerMRec::Hide() {
  AdBase::Hide();
  network().HideBanner(format(), AdUnitId());
}

}  // namespace HxSDK::Ad
