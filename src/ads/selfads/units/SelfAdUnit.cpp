/*
 * Carries load results and panel states to the unit's AdBase handlers. Both kinds go through Post
 * with a weak reference, and the posted function does the logging and tracing before it calls the
 * handler. Derived units call PostLoaded or PostLoadFailed from RequestAd, and pass the callback
 * from PanelReports to the panel they show.
 */
#include "ads/selfads/units/SelfAdUnit.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "sdk/analytics/Analytics.h"

namespace HxSDK::Ad::SelfAds {

SelfAdUnit::SelfAdUnit(int id, std::string adUnitId, bool isNpa, std::string word)
    : AdBase(id, std::move(adUnitId), isNpa, nullptr), word_(std::move(word)) {}

// For a Banner with id 3, AdLoaded gives: AD: Banner AdLoaded, Id:3.
std::string SelfAdUnit::Line(const std::string& what) const {
  return "AD: " + word_ + " " + what + ", Id:" + std::to_string(Id());
}

void SelfAdUnit::PostLoaded() {
  Post<SelfAdUnit>(weak_from_this(), [](SelfAdUnit& self) {
    engine::Log::Info(self.Line("AdLoaded"));
    self.Trace("OnAdLoaded");
    self.HandleOnAdLoaded();
  });
}

void SelfAdUnit::PostLoadFailed() {
  Post<SelfAdUnit>(weak_from_this(), [](SelfAdUnit& self) {
    // The event carries just the first letter of KindName, so kinds that share an initial look the
    // same in that field.
    Analytics::Analytics::Event(
        {"AD", self.KindName().substr(0, 1), "FL", "Id_" + std::to_string(self.Id())}, {2});
    self.HandleOnAdFailedToLoad();
  });
}

::HxSDK::SelfAds::SelfAdsPanel::ActionAdState SelfAdUnit::PanelReports(bool impressionOpens,
                                                                       bool takesReward) {
  // The callback holds the unit weakly, so whoever stores it does not keep the unit alive. The two
  // flags are copied in and stay fixed for that callback.
  return [unit = weak_from_this(), impressionOpens, takesReward](::HxSDK::Ad::AdState state) {
    switch (state) {
      case ::HxSDK::Ad::AdState::OnAdDidRecordImpression:
        Post<SelfAdUnit>(unit, [impressionOpens](SelfAdUnit& self) {
          // One panel state serves two meanings: with impressionOpens set it reaches the opening
          // handler, otherwise the impression handler, never both.
          if (impressionOpens) {
            engine::Log::Info(self.Line("AdOpened"));
            self.Trace("OnAdOpened");
            self.HandleOnAdOpening();
          } else {
            engine::Log::Info(self.Line("AdDidRecordImpression"));
            self.Trace("OnAdDidRecordImpression");
            self.HandleOnAdDidRecordImpression();
          }
        });
        break;
      case ::HxSDK::Ad::AdState::OnAdClosed:
        Post<SelfAdUnit>(unit, [](SelfAdUnit& self) {
          engine::Log::Info(self.Line("AdClosed"));
          self.Trace("OnAdClosed");
          self.HandleOnAdClosed();
        });
        break;
      case ::HxSDK::Ad::AdState::OnAdReward:
        // A reward state is dropped before anything is posted unless the unit asked for rewards.
        if (!takesReward) break;
        Post<SelfAdUnit>(unit, [](SelfAdUnit& self) {
          self.Trace("OnUserEarnedReward");
          engine::Log::Info(self.Line("UserEarnedReward"));
          self.HandleOnAdReward();
        });
        break;
      default:
        break;
    }
  };
}

}  // namespace HxSDK::Ad::SelfAds
