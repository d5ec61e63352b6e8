/*
 * Runs a rewarded show from the caller's request to its payout. ShowReward stores the callbacks,
 * raises the loading overlay and starts the show; AdStateHandlerReward then receives the states.
 * Both share m_IsLoadingTimeOut, which is false just while the overlay's wait is running.
 */
#include "ads/RewardManagerBase.h"

#include <string>
#include <utility>

#include "sdk/config/SDKConfig.h"
#include "sdk/loading/SdkLoading.h"

namespace HxSDK::Ad {

RewardManagerBase::RewardManagerBase(bool isLoadedShow, bool isLoadAdAtClose)
    : AdManagerKind(ADType::Reward, 0.0f, {30.0f, 60.0f}, isLoadedShow, isLoadAdAtClose) {}

void RewardManagerBase::ShowReward(Action rewardAction, std::string_view adPos,
                                   StateAction adStateAction, bool isNoFillShowSelfAd,
                                   std::string_view timeOutTips) {
  m_RewardAction = std::move(rewardAction);
  m_AdStateAction = std::move(adStateAction);
  m_IsLoadingTimeOut = false;
  // The overlay goes up before ShowAd, because the handler shows a freshly loaded ad only while
  // the overlay is visible.
  SdkLoading::Show(std::string(timeOutTips), 5.0f, [this, isNoFillShowSelfAd] {
    // From here on a late load no longer opens an ad by itself.
    m_IsLoadingTimeOut = true;
    if (!isNoFillShowSelfAd || CurShowedAd()) return;
    if (IAd* self = GetSelfAdsAd(Config::SDKConfig::Instance().SelfAds_RewardedAdID())) {
      if (self->AdLoadState() != AdState::OnAdLoaded) self->RequestAd(Handler());
      AdManagerBase::ShowAd(self);
    }
  });
  ShowAd([this](AdState state, IAd* ad) { AdStateHandlerReward(state, ad); }, adPos);
}

void RewardManagerBase::AdStateHandlerReward(AdState state, IAd* ad) {
  if (state == AdState::OnAdLoaded && !m_IsLoadingTimeOut && !SdkLoading::IsHide())
    AdManagerBase::ShowAd(ad);
  if (state == AdState::OnAdReward) {
    // The action is moved out before it runs, so a repeated reward state cannot pay twice.
    if (Action reward = std::exchange(m_RewardAction, nullptr)) reward();
  }
  if (StateAction action = m_AdStateAction) action(state);
  switch (state) {
    case AdState::OnAdFailedShow:
    case AdState::OnAdOpening:
    case AdState::OnAdDidRecordImpression:
    case AdState::OnAdClosed:
    case AdState::OnRemoveAds:
      if (!m_IsLoadingTimeOut) {
        SdkLoading::Hide();
        // Marks the wait as over, so later states of this show leave the overlay alone.
        m_IsLoadingTimeOut = true;
      }
      break;
    default:
      break;
  }
}

}  // namespace HxSDK::Ad
