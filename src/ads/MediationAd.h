#pragma once
#include <functional>
#include <string>

#include "ads/AdBase.h"
#include "services/AdFormat.h"
#include "services/AdMediationSdk.h"

namespace HxSDK::Ad {

// What the units over the mediation network share: their format, the one-time subscription to
// its callbacks, and the hop from the network's thread to the main thread for all but the few
// steps that must not wait for the next frame. A callback about another unit of the same format
// is not this unit's and is dropped.
class MediationAd : public AdBase {
 public:
  MediationAd(int id, std::string adUnitId, bool isNpa, services::AdFormat format);

 protected:
  using Events = services::AdMediationSdk::Events;
  using InfoList = std::vector<services::AdMediationSdk::InfoHandler> Events::*;
  using ErrorList = std::vector<services::AdMediationSdk::ErrorHandler> Events::*;

  static services::AdMediationSdk& network() { return services::AdMediationSdk::Instance(); }
  services::AdFormat format() const { return format_; }

  // Work done in the callback itself, on the network's thread, before anything is posted: it
  // touches no unit, only what any thread may touch (the resume switch).
  using AtOnce = std::function<void(const services::AdInfo&)>;

  // Subscribes `work` to one callback list of the unit's format; it runs on the main thread.
  template <class Unit>
  void Listen(InfoList list, std::function<void(Unit&, const services::AdInfo&)> work);
  // As above, with `atOnce` run first where the callback is delivered.
  template <class Unit>
  void Listen(InfoList list, AtOnce atOnce,
              std::function<void(Unit&, const services::AdInfo&)> work);
  template <class Unit>
  void Listen(ErrorList list, std::function<void(Unit&, const services::AdError&)> work);
  template <class Unit>
  void ListenReward(std::function<void(Unit&)> work);
  // Only `atOnce`, where the callback is delivered; nothing is posted.
  void ListenAtOnce(InfoList list, AtOnce atOnce);

  // The revenue report of one paid impression.
  static void AdRevenue(const services::AdInfo& info);
  // The resume ad is skipped once the game has sent the player to an ad; any thread.
  static void ClearEnableShow();
  // The show of the full-screen kinds: the base step, the switch, the network's show, the state.
  void ShowFullScreen(std::string_view adPos);

  bool m_IsCreated = false;

 private:
  services::AdFormat format_;
};

template <class Unit>
void MediationAd::Listen(InfoList list, std::function<void(Unit&, const services::AdInfo&)> work) {
  ListenAtOnce(list,
               [unit = weak_from_this(), work = std::move(work)](const services::AdInfo& info) {
                 Post<Unit>(unit, [work, info](Unit& self) { work(self, info); });
               });
}

template <class Unit>
void MediationAd::Listen(InfoList list, AtOnce atOnce,
                         std::function<void(Unit&, const services::AdInfo&)> work) {
  ListenAtOnce(list, [unit = weak_from_this(), atOnce = std::move(atOnce),
                      work = std::move(work)](const services::AdInfo& info) {
    atOnce(info);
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
