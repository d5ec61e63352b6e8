/*
 * Turns the mediation network's app-open events into calls on the inherited state handlers. A
 * request first makes sure the listeners are attached and then starts the load, so the result
 * comes back through them.
 */
#include "ads/AppOpen.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"

namespace HxSDK::Ad {
namespace {

using services::AdError;
using services::AdInfo;

}  // namespace

AppOpen::AppOpen(int id, std::string adUnitId, bool isNpa)
    : MediationAd(id, std::move(adUnitId), isNpa, services::AdFormat::AppOpen) {}

// Asks the network on each call and does not consult the stored load state, unlike the
// interstitial unit.
bool AppOpen::IsLoadedFromAdInstance() const { return network().IsReady(format(), AdUnitId()); }

void AppOpen::CreateAd() {
  AdBase::CreateAd();
  // RequestAd comes through here before each load; once the flag is set, the listeners stay as
  // they are.
  if (m_IsCreated) return;
  Listen<AppOpen>(&Events::hidden, [](AppOpen& self, const AdInfo&) { self.HandleOnAdClosed(); });
  Listen<AppOpen>(&Events::displayed,
                  [](AppOpen& self, const AdInfo&) { self.HandleOnAdOpening(); });
  Listen<AppOpen>(&Events::displayFailed,
                  [](AppOpen& self, const AdError&) { self.HandleOnAdFailedShow(); });
  Listen<AppOpen>(&Events::revenuePaid, [](AppOpen& self, const AdInfo& info) {
    engine::Log::Error("revenue:" + engine::TextFormat::FormatFloat(info.revenue));
    AdRevenue(info);
    self.HandleOnPaidEvent();
  });
  Listen<AppOpen>(&Events::loaded, [](AppOpen& self, const AdInfo&) { self.HandleOnAdLoaded(); });
  m_IsCreated = true;
}

void AppOpen::RequestAd() {
  CreateAd();
  network().Load(format(), AdUnitId());
}

}  // namespace HxSDK::Ad
