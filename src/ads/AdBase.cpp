/*
 * Carries one ad unit through loading and showing. RequestAd stores the caller's callback, reports
 * the loading state, starts the kind's own load and arms a timer; the HandleOn methods then turn
 * each later step into a state pair. They all end in Report, which writes both states and calls
 * the callback. The completion flag links the two paths: it is lowered by a request, raised by a
 * load, a failure or a time-out, and read by the timer.
 */
#include "ads/AdBase.h"

#include <utility>
#include <vector>

#include "ads/AdMgr.h"
#include "engine/core/Log.h"
#include "engine/scene/WaitRealSeconds.h"
#include "sdk/MainThreadExecuter.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/config/SDKConfig.h"

namespace HxSDK::Ad {
namespace {

using Analytics::AdEventParameter;
using State = ::HxSDK::Ad::AdState;

}  // namespace

AdBase::AdBase(int id, std::string adUnitId, bool isNpa, IAd* nextAd)
    : id_(id), adUnitId_(std::move(adUnitId)), isNpa_(isNpa), nextAd_(nextAd) {}

std::string AdBase::KindName() const {
  // Within the class a plain ADType finds the member function, which hides the enum, so the
  // template argument needs the full path.
  return std::string(engine::EnumNames<::HxSDK::Ad::ADType>::Name(ADType()));
}

void AdBase::Trace(std::string_view label) const {
  Analytics::Analytics::Event(
      {"AD", KindName(), std::string(label), "Id_" + std::to_string(id_), adPos_}, {2, 3});
}

// The stored state alone is not enough: a shown interstitial has moved on from OnAdLoaded, and
// then only the ad instance can still answer yes.
bool AdBase::IsLoaded() const {
  return adLoadState_ == State::OnAdLoaded || IsLoadedFromAdInstance();
}

bool AdBase::IsSelfAd() const {
  const Config::SDKConfig& config = Config::SDKConfig::Instance();
  switch (ADType()) {
    case ADType::Reward:
      return adUnitId_ == config.SelfAds_RewardedAdID();
    case ADType::Itt:
      return adUnitId_ == config.SelfAds_InterstitialAdID();
    case ADType::Banner:
      return adUnitId_ == config.SelfAds_BannerID();
    default:
      return false;
  }
}

// The flag and the callback are set before anything is reported, because HandleOnAdLoading already
// calls the callback and the kind's load could finish before it returns. In that case the timer
// still starts, but finds the flag raised and ends quietly.
void AdBase::RequestAd(AdStateCallback callback) {
  engine::Log::Info("AD: " + KindName() + " RequestAd, Id:" + std::to_string(id_));
  Trace("RequestAd");
  Analytics::Analytics::Event2("AD_" + KindName() + "_TriggerLoad");
  Analytics::Analytics::EventAD(ADType(), AdEventParameter::ad_trigger_load, "");
  m_IsRequestAdComplete = false;
  m_AdStateHandler = std::move(callback);
  HandleOnAdLoading();
  RequestAd();
  const engine::Ref<AdMgr> root = AdMgr::Instance();
  // The flag is shared by successive requests, so an old timer must not survive. With a request at
  // 0 s that fails and another at 50 s, the first timer would wake at 60 s and time out the second
  // after 10 s.
  if (m_RequestTimeOut) root->StopSequence(m_RequestTimeOut);
  m_RequestTimeOut = root->StartSequence(RequestTimeOut(weak_from_this()));
}

// Static and given a weak pointer, so that a waiting timer neither keeps the unit alive nor
// touches a destroyed one.
engine::Sequence AdBase::RequestTimeOut(std::weak_ptr<AdBase> unit) {
  co_await engine::WaitRealSeconds(kRequestTimeOut);
  const std::shared_ptr<AdBase> self = unit.lock();
  if (!self) co_return;
  // Cleared before the time-out is reported: the callback may request again and store a new handle
  // here, which a later reset would lose.
  self->m_RequestTimeOut = {};
  if (self->m_IsRequestAdComplete) co_return;
  engine::Log::Info("AD: Request Time Out, ADType: " + self->KindName());
  self->Trace("RequestAdTimeOut");
  self->HandleOnAdTimeOutToLoad();
}

void AdBase::CreateAd() {
  engine::Log::Info("AD: " + KindName() + " CreateAd, Id:" + std::to_string(id_));
  Trace("Create");
}

void AdBase::Show(std::string_view adPos) {
  engine::Log::Info("AD: " + KindName() + " Show, Id:" + std::to_string(id_));
  // Stored before the trace, so that this record and the later show events carry the new
  // placement; until the first Show it is "None".
  adPos_ = std::string(adPos);
  Trace("Show");
}

void AdBase::Hide() {
  engine::Log::Info("AD: " + KindName() + " Hide, Id:" + std::to_string(id_));
  Trace("Hide");
  HandleOnAdHided();
}

// Both states are written before the callback runs, so a callback that queries the unit sees the
// new values. `completes` is true only for the outcomes that end a request.
void AdBase::Report(State state, State load, bool completes) {
  adState_ = state;
  adLoadState_ = load;
  if (completes) m_IsRequestAdComplete = true;
  // A copy: the callback may request again, which replaces the stored one.
  if (AdStateCallback callback = m_AdStateHandler) callback(state, this);
}

void AdBase::HandleOnAdLoading() { Report(State::OnAdLoading, State::OnAdLoading, false); }

void AdBase::HandleOnAdLoaded() {
  Analytics::Analytics::Event2("AD_" + KindName() + "_Loaded");
  Analytics::Analytics::EventAD(ADType(), AdEventParameter::ad_loaded, "");
  Report(State::OnAdLoaded, State::OnAdLoaded, true);
}

void AdBase::HandleOnAdFailedToLoad() {
  Report(State::OnAdFailedToLoad, State::OnAdFailedToLoad, true);
}

void AdBase::HandleOnAdTimeOutToLoad() {
  Report(State::OnAdTimeOutLoad, State::OnAdTimeOutLoad, true);
}

void AdBase::HandleOnAdShow() {
  // Showing uses up a full-screen ad but not a banner: a loaded banner keeps OnAdLoaded and still
  // counts as loaded, while an interstitial goes to OnAdShow.
  Report(State::OnAdShow, ADType() == ADType::Banner ? adLoadState_ : State::OnAdShow, false);
}

void AdBase::HandleOnAdFailedShow() {
  Analytics::Analytics::EventAD(ADType(), AdEventParameter::ad_failed_show, adPos_);
  // The load state stays as it was, so a failed show does not by itself make a loaded unit count
  // as unloaded.
  Report(State::OnAdFailedShow, adLoadState_, false);
}

void AdBase::HandleOnAdOpening() {
  Analytics::Analytics::EventAD(ADType(), AdEventParameter::ad_opened, adPos_);
  Report(State::OnAdOpening, adLoadState_, false);
}

void AdBase::HandleOnAdDidRecordImpression() {
  Report(State::OnAdDidRecordImpression, adLoadState_, false);
}

void AdBase::HandleOnPaidEvent() { Report(State::OnPaidEvent, adLoadState_, false); }

void AdBase::HandleOnAdClosed() { Report(State::OnAdClosed, State::OnAdClosed, false); }

void AdBase::HandleOnAdHided() { Report(State::OnAdHided, adLoadState_, false); }

void AdBase::HandleOnAdReward() { Report(State::OnAdReward, adLoadState_, false); }

void AdBase::PostToMainThread(std::function<void()> work) {
  MainThreadExecuter::executeInUpdate(std::move(work));
}

}  // namespace HxSDK::Ad
