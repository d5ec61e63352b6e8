/*
 * Holds the timing shared by the banner managers and turns a show call into a show attempt,
 * followed by a load if no banner came up.
 */
#include "ads/BannerManagerBase.h"

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"

namespace HxSDK::Ad {

// Size, position and the consent flag are unused here; derived constructors hand them to the
// units.
BannerManagerBase::BannerManagerBase(bool isLoadedShow, Config::AdSize, Config::BannerPosition,
                                     bool isLoadAdAtClose, bool)
    : AdManagerKind(ADType::Banner, 30.0f, {30.0f, 30.0f, 60.0f}, isLoadedShow, isLoadAdAtClose) {}

void BannerManagerBase::ShowBanner(std::string_view placement) {
  Trace({"AD", "Banner", "TriggerShow", std::string(placement)});
  engine::Log::Info("AD: Banner, RealtimeSinceStartup: " +
                    engine::TextFormat::FormatFloat(engine::Time::realtimeSinceStartup()));
  ShowAd(nullptr, placement);
  // No current ad means nothing could be shown, so one is requested, unless ads have been removed.
  if (!CurShowedAd() && !IsRemoveAds()) RequestAd();
}

}  // namespace HxSDK::Ad
