/*
 * Drives one chain of ad units: a request starts at the head, and every later step is taken in
 * AdStateHandler(), which the units call with their state. RequestAd() without an argument guards
 * the entry with the removed-ads flag, the cool-down and the idle check; the overload that takes a
 * unit tests only that the network is ready and the unit exists. ShowAd() and HideAd() leave their
 * wish in m_TriggerAdState, so a load that ends later still follows it.
 */
#include "ads/AdManagerBase.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/scene/WaitRealSeconds.h"
#include "sdk/MainThreadExecuter.h"
#include "sdk/analytics/Analytics.h"

namespace HxSDK::Ad {
namespace {

using Analytics::AdEventParameter;

float Now() { return engine::Time::realtimeSinceStartup(); }

std::string StateName(AdState state) {
  return std::string(engine::EnumNames<AdState>::Name(state));
}

}  // namespace

AdManagerBase::AdManagerBase(bool isLoadedShow, bool isLoadAdAtClose)
    : m_IsLoadedShow(isLoadedShow),
      m_IsLoadAdAtClose(isLoadAdAtClose),
      alive_(std::make_shared<AdManagerBase*>(this)) {}

std::string AdManagerBase::KindName() const {
  return std::string(engine::EnumNames<::HxSDK::Ad::ADType>::Name(ADType()));
}

void AdManagerBase::Trace(std::vector<std::string> parts) const {
  Analytics::Analytics::Event(parts, {});
}

// True for an empty chain as well, since any_of finds nothing there. Self ads are passed over, so
// one that is loaded does not hold back a paid request.
bool AdManagerBase::IsNotAtAdLoadingAndLoaded() const {
  const bool busy = std::any_of(m_AdList.begin(), m_AdList.end(), [](const AdPtr& ad) {
    return !ad->IsSelfAd() && (ad->AdLoadState() == AdState::OnAdLoading || ad->IsLoaded());
  });
  const std::string answer = busy ? "False" : "True";
  Trace({"AD", KindName(), "CanRequestAd", answer});
  engine::Log::Info("AD: IsCanRequestAd: " + answer + "，ADType: " + KindName());
  return !busy;
}

bool AdManagerBase::IsLoaded() const {
  return std::any_of(m_AdList.begin(), m_AdList.end(),
                     [](const AdPtr& ad) { return ad->IsLoaded(); });
}

bool AdManagerBase::IsLoadedNoSelfAd() const { return TopLoadedAdAndNotSelfAd() != nullptr; }

// Chain order is priority order: the first paid unit that is loaded wins. The pointer is borrowed
// from the list.
IAd* AdManagerBase::TopLoadedAdAndNotSelfAd() const {
  for (const AdPtr& ad : m_AdList)
    if (!ad->IsSelfAd() && ad->IsLoaded()) return ad.get();
  return nullptr;
}

void AdManagerBase::AddAd(AdPtr ad) {
  // Links the old tail to the new unit only if the tail has no successor yet, so links already
  // made by CreateAds() survive.
  if (!m_AdList.empty() && !m_AdList.back()->NextAd()) m_AdList.back()->SetNextAd(ad.get());
  m_AdList.push_back(std::move(ad));
}

void AdManagerBase::AddSelfAd(AdPtr ad) { m_SelfAdList.push_back(std::move(ad)); }

void AdManagerBase::RequestAd() {
  if (IsRemoveAds()) {
    Trace({"AD", KindName(), "RequestAd", "IsRemoveAds"});
    return;
  }
  // The cool-down end is inclusive: with 10 s and a last request at 50, a call at 60 is still
  // refused. The last time starts at the lowest float, so the first request passes.
  if (RequestAdCDTime() > 0.0f && Now() - LastRequestAdTime() <= RequestAdCDTime()) {
    engine::Log::Info("AD: RequestCDTime: " + engine::TextFormat::FormatFloat(RequestAdCDTime()) +
                      "，ADType: " + KindName());
    return;
  }
  if (!IsNotAtAdLoadingAndLoaded()) return;
  IAd* head = m_AdList.empty() ? nullptr : m_AdList.front().get();
  // The cool-down starts only when a unit was really asked. A refusal because the network is not
  // ready leaves the next call free to try at once.
  if (RequestAd(head)) SetLastRequestAdTime(Now());
}

bool AdManagerBase::RequestAd(IAd* ad) {
  if (!IsInited()) {
    engine::Log::Info("AD: RequestAd Ad Is Not Inited , ADType: " + KindName());
    Trace({"AD", KindName(), "Shd_RequestAd_AdNoInited", m_ADPos});
    return false;
  }
  engine::Log::Info("AD: RequestAd, ADType: " + KindName());
  Trace({"AD", KindName(), "Should_RequestAd", m_ADPos});
  if (!ad) return false;
  ad->RequestAd(Handler());
  return true;
}

AdStateCallback AdManagerBase::Handler() {
  return [this](AdState state, IAd* ad) { AdStateHandler(state, ad); };
}

void AdManagerBase::ShowAd(AdStateCallback callback, std::string_view placement) {
  const std::string adPos(placement);
  Trace({"AD", KindName(), "Should_Show", adPos});
  if (IsRemoveAds()) {
    if (callback) callback(AdState::OnRemoveAds, nullptr);
    Trace({"AD", KindName(), "Show", "IsRemoveAds"});
    return;
  }
  engine::Log::Info("AD: ShowAd, ADType: " + KindName());
  Analytics::Analytics::Event2("AD_" + KindName() + "_TriggerShow");
  Analytics::Analytics::EventAD(ADType(), AdEventParameter::ad_trigger_show, adPos);
  m_AdStateHandler = std::move(callback);
  m_ADPos = adPos;
  // A banner keeps its current unit, so that ShowAd(IAd*) can hide it when another takes over, and
  // it may appear on its own once loaded. For the other kinds the pointer is cleared, so the null
  // test below tells whether this call found a loaded unit.
  if (ADType() == ADType::Banner) {
    m_IsLoadedShow = true;
  } else {
    m_CurShowedAd = nullptr;
  }
  m_TriggerAdState = TriggerAdState::Show;
  const auto loaded = std::find_if(m_AdList.begin(), m_AdList.end(),
                                   [](const AdPtr& ad) { return ad->IsLoaded(); });
  if (loaded != m_AdList.end()) ShowAd(loaded->get());
  if (!m_CurShowedAd) {
    engine::Log::Info("AD: Cur Show Ad is Null And Request Ad, ADType: " + KindName());
    // The callback is copied before the call because it may itself call ShowAd() and replace
    // m_AdStateHandler while it runs.
    if (AdStateCallback kept = m_AdStateHandler) kept(AdState::OnNoAdLoaded, nullptr);
    RequestAd();
  }
}

void AdManagerBase::ShowAd(IAd* ad) {
  if (!ad || IsRemoveAds()) return;
  // Showing the same unit again skips the hide.
  if (m_CurShowedAd && m_CurShowedAd != ad) m_CurShowedAd->Hide();
  m_CurShowedAd = ad;
  Analytics::Analytics::Event2("AD_" + KindName() + "_Should_Show");
  Analytics::Analytics::EventAD(ADType(), AdEventParameter::ad_should_show, m_ADPos);
  ad->Show(m_ADPos);
}

void AdManagerBase::HideAd() {
  engine::Log::Info("AD: HideAd, ADType: " + KindName());
  Trace({"AD", KindName(), "Should_Hide", m_ADPos});
  // Set even when nothing is on screen, so a load still under way ends hidden.
  m_TriggerAdState = TriggerAdState::Hide;
  if (IAd* current = m_CurShowedAd) {
    current->Hide();
    m_CurShowedAd = nullptr;
  }
}

void AdManagerBase::SetNpa(bool isNpa) {
  for (const AdPtr& ad : m_AdList) ad->SetIsNpa(isNpa);
  for (const AdPtr& ad : m_SelfAdList) ad->SetIsNpa(isNpa);
}

IAd* AdManagerBase::GetSelfAdsAd(std::string_view id) const {
  for (const AdPtr& ad : m_SelfAdList)
    if (ad->AdUnitId() == id) return ad.get();
  return nullptr;
}

void AdManagerBase::AdStateHandler(AdState state, IAd* ad) {
  const std::string id = std::to_string(ad->Id());
  engine::Log::Info("AD: Ad State Handler, Ad Id: " + id + ", adState:" + StateName(state) +
                    ", ADType: " + KindName());
  // With a chain A, B, C, a failure of A requests B, and a failure of B requests C. If C fails,
  // the chain rests until the next RequestAd(). These moves skip the cool-down and do not restart
  // it.
  if (state == AdState::OnAdFailedToLoad || state == AdState::OnAdTimeOutLoad) {
    ad->Hide();
    if (IAd* next = ad->NextAd()) {
      engine::Log::Info("AD: RequestAd Next Ad, Next Ad Id: " + std::to_string(next->Id()) +
                        ", ADType: " + KindName());
      // A unit that already holds an ad, or is fetching one, is left alone.
      if (!next->IsLoaded() && next->AdLoadState() != AdState::OnAdLoading) RequestAd(next);
    } else {
      engine::Log::Info("AD: + RequestAd Next Ad Is Null, Ad Id: " + id +
                        ", ADType: " + KindName());
      // Only a time-out at the end of the chain is tried again at once, on the same unit; a plain
      // failure is not.
      if (state == AdState::OnAdTimeOutLoad) ad->RequestAd(Handler());
    }
  } else if (state == AdState::OnAdLoaded) {
    engine::Log::Info("AD: AdLoaded and Show or Hide, Ad Id: " + id + ", ADType: " + KindName());
    if (m_IsLoadedShow && m_TriggerAdState == TriggerAdState::Show) {
      ShowAd(ad);
    } else {
      ad->Hide();
    }
  } else if (state == AdState::OnAdClosed && IsLoadAdAtClose()) {
    engine::Log::Info("AD: AdClosed and Request First Ad, Ad Id: " + id +
                      ", ADType: " + KindName());
    m_LastCloseAdTime = Now();
    // A rewarded ad reloads after a delay. The manager is no scene component, so the wait runs on
    // the executer; without one, no reload is started here.
    if (ADType() == ADType::Reward) {
      if (const auto host = MainThreadExecuter::Instance())
        host->StartSequence(RequestRewardDelay());
    } else {
      RequestAd();
    }
  }
  // Called last, so the caller hears of a failure or a close after the next request has been made.
  if (AdStateCallback kept = m_AdStateHandler) kept(state, ad);
}

engine::Sequence AdManagerBase::RequestRewardDelay() {
  // The token is taken before the wait, and the manager is touched after it only if the lock
  // succeeds.
  const std::weak_ptr<AdManagerBase*> alive = alive_;
  co_await engine::WaitRealSeconds(2.0f);
  if (const auto self = alive.lock()) (*self)->RequestAd();
}

// Loops until its host stops it. The period sets how often the schedule is looked at, not how
// often an ad is requested.
engine::Sequence AdManagerBase::StartTimeLoadAd(float period) {
  for (;;) {
    co_await engine::WaitRealSeconds(period);
    engine::Log::Info("AD: TimeLoadAd AdType: " + KindName());
    const std::vector<float>& times = LoadTimes();
    if (IsNotAtAdLoadingAndLoaded()) {
      // With load times {30, 60}, the first retry comes once more than 30 s have passed since the
      // last request, and the following ones after more than 60 s, because the index stops at the
      // last entry. The empty test comes first, since size() - 1 would wrap around on an empty
      // list.
      if (!times.empty() && Now() - LastRequestAdTime() > times[m_LoadTimeIndex]) {
        engine::Log::Info("AD: TimeLoadAd Load Ad, AdType: " + KindName());
        m_LoadTimeIndex = std::min(m_LoadTimeIndex + 1, times.size() - 1);
        RequestAd();
      }
    } else {
      // A load still in progress keeps the current step; only a loaded ad returns the schedule to
      // its first entry.
      if (IsLoaded()) m_LoadTimeIndex = 0;
      engine::Log::Info("AD: TimeLoadAd Loaded Ad, AdType: " + KindName());
    }
  }
}

std::vector<AdManagerBase::AdPtr> AdManagerBase::CreateAds(std::vector<AdPtr> target,
                                                           const std::vector<std::string>& ids,
                                                           Config::AdSize adSize,
                                                           Config::BannerPosition position,
                                                           const NewAd2& factory) {
  // Numbers go on from the units already present and skip none: with two units in place and the
  // ids "a", "" and "b", the new units get 2 and 3.
  int number = static_cast<int>(target.size());
  for (const std::string& id : ids) {
    AdPtr ad = CreateAd(
        id, factory ? NewAd([&] { return factory(number, id, adSize, position); }) : NewAd());
    if (!ad) continue;
    target.push_back(std::move(ad));
    ++number;
  }
  // Relinks the whole list, including the seam between old and new units. The last unit's link is
  // left as it was.
  for (std::size_t i = 0; i + 1 < target.size(); ++i) target[i]->SetNextAd(target[i + 1].get());
  return target;
}

AdManagerBase::AdPtr AdManagerBase::CreateAd(const std::string& id, const NewAd& factory) {
  if (!factory || id.empty()) return nullptr;
  return factory();
}

void AdManagerBase::AddAds(const std::vector<AdPtr>& ads) {
  for (const AdPtr& ad : ads) AddAd(ad);
}

}  // namespace HxSDK::Ad
