#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ads/IAd.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/SequenceHandle.h"

namespace HxSDK::Ad {

// The base of every unit: its two state fields, the manager's callback, the 60 s load time-out
// and the trace records. Main thread only; the units move network callbacks here first.
class AdBase : public IAd, public std::enable_shared_from_this<AdBase> {
 public:
  static constexpr float kRequestTimeOut = 60.0f;

  AdBase(int id, std::string adUnitId, bool isNpa, IAd* nextAd);

  int Id() const override { return id_; }
  const std::string& AdUnitId() const override { return adUnitId_; }
  bool IsNpa() const override { return isNpa_; }
  void SetIsNpa(bool value) override { isNpa_ = value; }
  IAd* NextAd() const override { return nextAd_; }
  void SetNextAd(IAd* value) override { nextAd_ = value; }
  ::HxSDK::Ad::AdState AdState() const override { return adState_; }
  void SetAdState(::HxSDK::Ad::AdState value) override { adState_ = value; }
  ::HxSDK::Ad::AdState AdLoadState() const override { return adLoadState_; }
  void SetAdLoadState(::HxSDK::Ad::AdState value) override { adLoadState_ = value; }
  bool IsLoaded() const override;
  const std::string& AdPos() const override { return adPos_; }
  bool IsSelfAd() const override;

  void RequestAd(AdStateCallback callback) override;
  void Show(std::string_view adPos) override;
  void Hide() override;

 protected:
  std::string KindName() const;
  // The trace record of one step: type, kind, label, id and placement.
  void Trace(std::string_view label) const;

  virtual void CreateAd();
  // The kind's own load; it creates the ad on first use.
  virtual void RequestAd() = 0;

  void HandleOnAdLoading();
  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad();
  void HandleOnAdTimeOutToLoad();
  void HandleOnAdShow();
  void HandleOnAdFailedShow();
  void HandleOnAdOpening();
  void HandleOnAdDidRecordImpression();
  void HandleOnPaidEvent();
  void HandleOnAdClosed();
  void HandleOnAdHided();
  void HandleOnAdReward();

  // Network callbacks arrive on the network's thread: `work` runs on the main thread in its next
  // frame, and only while the unit still lives.
  template <class Unit>
  static void Post(const std::weak_ptr<AdBase>& unit, std::function<void(Unit&)> work);
  static void PostToMainThread(std::function<void()> work);

 private:
  void Report(::HxSDK::Ad::AdState state, ::HxSDK::Ad::AdState load, bool completes);
  static engine::Sequence RequestTimeOut(std::weak_ptr<AdBase> unit);

  int id_;
  std::string adUnitId_;
  bool isNpa_;
  ::HxSDK::Ad::AdState adState_ = ::HxSDK::Ad::AdState::None;
  ::HxSDK::Ad::AdState adLoadState_ = ::HxSDK::Ad::AdState::None;
  IAd* nextAd_;
  std::string adPos_ = "None";
  AdStateCallback m_AdStateHandler;
  bool m_IsRequestAdComplete = true;
  engine::SequenceHandle m_RequestTimeOut;
};

template <class Unit>
void AdBase::Post(const std::weak_ptr<AdBase>& unit, std::function<void(Unit&)> work) {
  PostToMainThread([unit, work = std::move(work)] {
    if (const std::shared_ptr<AdBase> alive = unit.lock()) work(static_cast<Unit&>(*alive));
  });
}

}  // namespace HxSDK::Ad
