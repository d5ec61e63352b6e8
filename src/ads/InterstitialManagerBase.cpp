/*
 * Shows interstitials under a cool-down and makes the game's follow-up actions wait until the ad
 * has opened, failed or timed out. ShowInterstitial queues the action, puts up the loading screen
 * and starts the show; the states then arrive in one handler, which hides the screen and runs the
 * queue. The queue may hold actions from several calls, while only the latest state action is
 * kept.
 */
#include "ads/InterstitialManagerBase.h"

#include <utility>

#include "ads/NumberText.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/config/SDKConfig.h"
#include "sdk/loading/SdkLoading.h"

namespace HxSDK::Ad {

InterstitialManagerBase::InterstitialManagerBase(bool isLoadedShow, bool isLoadAdAtClose)
    : AdManagerKind(ADType::Itt, 0.0f, {20.0f, 30.0f, 30.0f, 30.0f, 30.0f, 60.0f}, isLoadedShow,
                    isLoadAdAtClose) {}

void InterstitialManagerBase::ShowInterstitial(std::string_view adPos, Action showNextAction,
                                               StateAction adStateAction, bool isNoFillShowSelfAd,
                                               float showInterstitialCDTime) {
  const std::string placement(adPos);
  const float now = engine::Time::realtimeSinceStartup();
  Trace({"AD", "Itt", "TriggerShow", placement});
  engine::Log::Info("AD: RealtimeSinceStartup: " + NumberText(now));
  // With a cool-down of 30 s and the last show at 100 s, a call at 120 s is turned away (20 < 30),
  // and one at 130 s goes ahead.
  if (now - m_PreShowInterstitialTime < showInterstitialCDTime) {
    const std::string cd = NumberText(showInterstitialCDTime);
    engine::Log::Info("AD: ShowInterstitial at CD time " + cd);
    Trace({"AD", "Itt", "Show", "AtCDtime_" + cd, placement});
    // Behind a caller still waiting, so the actions keep their call order.
    if (!m_ShowNextAction.empty()) {
      if (showNextAction) m_ShowNextAction.push_back(std::move(showNextAction));
    } else if (showNextAction) {
      showNextAction();
    }
    return;
  }
  // The action and the state callback are stored before the show starts, so a state reported from
  // inside ShowAd already finds them.
  if (showNextAction) m_ShowNextAction.push_back(std::move(showNextAction));
  m_AdStateAction = std::move(adStateAction);
  // Bounds the wait to 5 s. The callback holds a bare this, so the manager must outlive it.
  SdkLoading::Show(std::nullopt, 5.0f,
                   [this] { AdStateHandlerInterstitial(AdState::OnTimeOutShow, nullptr); });
  ShowAd([this](AdState state, IAd* ad) { AdStateHandlerInterstitial(state, ad); }, placement);
  // The house ad is a fallback for when the normal show left no current ad; players who removed
  // ads do not get it.
  if (isNoFillShowSelfAd && !CurShowedAd() && !IsRemoveAds()) {
    if (IAd* self = GetSelfAdsAd(Config::SDKConfig::Instance().SelfAds_InterstitialAdID())) {
      if (self->AdLoadState() != AdState::OnAdLoaded) self->RequestAd(Handler());
      AdManagerBase::ShowAd(self);
    }
  }
}

void InterstitialManagerBase::AdStateHandlerInterstitial(AdState state, IAd*) {
  // The cool-down runs from the reported show, not from the request, so a failed attempt does not
  // start it.
  if (state == AdState::OnAdShow) m_PreShowInterstitialTime = engine::Time::realtimeSinceStartup();
  // Calls a copy, because the action may start another show that replaces m_AdStateAction while it
  // is still running.
  if (StateAction action = m_AdStateAction) action(state);
  switch (state) {
    case AdState::OnNoAdLoaded:
    case AdState::OnAdFailedShow:
    case AdState::OnAdOpening:
    case AdState::OnAdDidRecordImpression:
    case AdState::OnAdClosed:
    case AdState::OnRemoveAds:
    case AdState::OnTimeOutShow:
      SdkLoading::Hide();
      // One show can pass several of these states, such as OnAdOpening and then OnAdClosed. The
      // first empties the queue, so the later ones do not run the same actions again.
      RunNextActions();
      break;
    default:
      break;
  }
}

void InterstitialManagerBase::RunNextActions() {
  // Taken first: an action may start the next show.
  std::vector<Action> waiting = std::exchange(m_ShowNextAction, {});
  // Actions queued during this loop go into the emptied member and wait for a later state.
  for (Action& action : waiting) action();
}

}  // namespace HxSDK::Ad
