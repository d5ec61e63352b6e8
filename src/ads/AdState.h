/*
 * Gives ad units, managers and their callbacks one shared set of states, used for both the show
 * state and the load state of an ad, and pairs each value with a printable name.
 */
#pragma once
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace HxSDK::Ad {

// The state of an ad unit, and the event handed to state callbacks.
enum class AdState : std::int32_t {
  // Zero is also what a value-initialised AdState holds. The numbers are written out, so
  // reordering the lines does not change them.
  None = 0,
  OnNoAdLoaded = 1,
  OnAdLoading = 2,
  OnAdLoaded = 3,
  OnAdFailedToLoad = 4,
  OnAdTimeOutLoad = 5,
  OnAdShow = 6,
  OnAdFailedShow = 7,
  OnAdOpening = 8,
  OnAdDidRecordImpression = 9,
  OnPaidEvent = 10,
  OnAdClosed = 11,
  OnAdHided = 12,
  OnAdReward = 13,
  OnRemoveAds = 14,
  OnAdClick = 15,
  // The interstitial manager raises this itself, with a null ad, when the loading screen's 5 s
  // wait runs out.
  OnTimeOutShow = 16
};

// This table is kept by hand: a state added to the enum needs its own row here too.
ENGINE_ENUM_NAMES(AdState, {{AdState::None, "None"},
                            {AdState::OnNoAdLoaded, "OnNoAdLoaded"},
                            {AdState::OnAdLoading, "OnAdLoading"},
                            {AdState::OnAdLoaded, "OnAdLoaded"},
                            {AdState::OnAdFailedToLoad, "OnAdFailedToLoad"},
                            {AdState::OnAdTimeOutLoad, "OnAdTimeOutLoad"},
                            {AdState::OnAdShow, "OnAdShow"},
                            {AdState::OnAdFailedShow, "OnAdFailedShow"},
                            {AdState::OnAdOpening, "OnAdOpening"},
                            {AdState::OnAdDidRecordImpression, "OnAdDidRecordImpression"},
                            {AdState::OnPaidEvent, "OnPaidEvent"},
                            {AdState::OnAdClosed, "OnAdClosed"},
                            {AdState::OnAdHided, "OnAdHided"},
                            {AdState::OnAdReward, "OnAdReward"},
                            {AdState::OnRemoveAds, "OnRemoveAds"},
                            {AdState::OnAdClick, "OnAdClick"},
                            {AdState::OnTimeOutShow, "OnTimeOutShow"}})

}  // namespace HxSDK::Ad
