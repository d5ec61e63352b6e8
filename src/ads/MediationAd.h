#pragma once
#include <functional>
#include <string>

#include "ads/AdBase.h"
#include "services/AdFormat.h"
#include "services/AdMediationSdk.h"

namespace HxSDK::Ad {

// What the units over the mediation network share: their format, the one-time subscription to
// its callbacks, and the hop from the network's thread to the main thread. A callback about
// another unit of the same format is not this unit's and is dropped.
class MediationAd : public AdBase {
 public:
  MediationAd(int id, std::string adUnitId, bool isNpa, services::AdFormat format);

 protected:
  using Events = services::AdMediationSdk::Events;
  using InfoList = std::vector<services::AdMediationSdk::InfoHandler> Events::*;
  using ErrorList = std::vector<services::AdMediationSdk::ErrorHandler> Events::*;

  static services::AdMediationSdk& network() { return services::AdMediationSdk::Instance(); }
  services::AdFormat format() const { return format_; }

  // Subscribes `work` to one callback list of the unit's format; it runs on the main thread.
  template <class Unit>
  void Listen(InfoList list, std::function<void(Unit&, const services::AdInfo&)> work);
  template <class Unit>
  void Listen(ErrorList list, std::function<void(Unit&, const services::AdError&)> work);
  template <class Unit>
  void ListenReward(std::function<void(Unit&)> work);

  // The revenue report of one paid impression.
  static void AdRevenue(const services::AdInfo& info);
  // The resume ad is skipped once the game has sent the player to an ad.
  static void ClearEnableShow();
  // The show of the full-screen kinds: the base step, the switch, the network's show, the state.
  void ShowFullScreen(std::string_view adPos);

  bool m_IsCreated = false;

 private:
  services::AdFormat format_;
};

template <class Unit>
void MediationAd::Listen(InfoList list, std::function<void(Unit&, const services::AdInfo&)> work) {
  (network().On(format_).*list)
      .push_back([unit = weak_from_this(), id = AdUnitId(), work = std::move(work)](
                     const std::string& adUnitId, const services::AdInfo& info) {
        if (adUnitId != id) return;
        Post<Unit>(unit, [work, info](Unit& self) { work(self, info); });
      });
}

template <class Unit>
void MediationAd::Listen(ErrorList list,
                         std::function<void(Unit&, const services::AdError&)> work) {
  (network().On(format_).*list)
      .push_back([unit = weak_from_this(), id = AdUnitId(), work = std::move(work)](
                     const std::string& adUnitId, const services::AdError& error) {
        if (adUnitId != id) return;
        Post<Unit>(unit, [work, error](Unit& self) { work(self, error); });
      });
}

template <class Unit>
void MediationAd::ListenReward(std::function<void(Unit&)> work) {
  network().On(format_).rewardReceived.push_back(
      [unit = weak_from_this(), id = AdUnitId(), work = std::move(work)](
          const std::string& adUnitId, const services::AdReward&) {
        if (adUnitId != id) return;
        Post<Unit>(unit, work);
      });
}

}  // namespace HxSDK::Ad
