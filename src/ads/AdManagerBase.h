#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/IAdManager.h"
#include "engine/scene/Sequence.h"
#include "sdk/config/AdSize.h"
#include "sdk/config/BannerPosition.h"

namespace HxSDK::Ad {

// The base of every ad manager: a chain of units of one kind, requests with a cool-down and an
// idle check, the move along the chain when a load fails, shows and hides, and the reload
// schedule. Main thread only.
class AdManagerBase : public IAdManager {
 public:
  using NewAd = std::function<AdPtr()>;
  using NewAd2 =
      std::function<AdPtr(int, const std::string&, Config::AdSize, Config::BannerPosition)>;

  AdManagerBase(bool isLoadedShow, bool isLoadAdAtClose);
  AdManagerBase(const AdManagerBase&) = delete;
  AdManagerBase& operator=(const AdManagerBase&) = delete;

  ::HxSDK::Ad::ADType ADType() const override = 0;
  virtual void SetADType(::HxSDK::Ad::ADType value) = 0;
  const std::vector<float>& LoadTimes() const override = 0;
  virtual void SetLoadTimes(std::vector<float> value) = 0;
  float RequestAdCDTime() const override = 0;
  virtual void SetRequestAdCDTime(float value) = 0;

  const std::vector<AdPtr>& AdList() const override { return m_AdList; }
  // The root empties the medium rectangle's chain for a run that never shows it.
  void ClearAdList() { m_AdList.clear(); }
  IAd* CurShowedAd() const override { return m_CurShowedAd; }
  bool IsNotAtAdLoadingAndLoaded() const override;
  ::HxSDK::Ad::TriggerAdState TriggerAdState() const override { return m_TriggerAdState; }
  bool IsLoadedShow() const override { return m_IsLoadedShow; }
  const std::string& ADPos() const override { return m_ADPos; }
  bool IsLoaded() const override;
  float LastCloseAdTime() const override { return m_LastCloseAdTime; }
  bool IsRemoveAds() const override { return m_IsRemoveAds; }
  void SetIsRemoveAds(bool value) override { m_IsRemoveAds = value; }
  bool IsLoadAdAtClose() const override { return m_IsLoadAdAtClose; }
  bool IsInited() const override { return m_IsInited; }
  void SetIsInited(bool value) override { m_IsInited = value; }
  bool IsLoadedNoSelfAd() const override;
  float LastRequestAdTime() const override { return m_LastRequestAdTime; }
  void SetLastRequestAdTime(float value) override { m_LastRequestAdTime = value; }
  IAd* TopLoadedAdAndNotSelfAd() const override;

  void AddAd(AdPtr ad) override;
  // A unit of our own games, kept out of the chain: only a show that asks for the no-fill
  // fallback reaches it.
  void AddSelfAd(AdPtr ad);
  const std::vector<AdPtr>& SelfAdList() const { return m_SelfAdList; }
  void RequestAd() override;
  void ShowAd(AdStateCallback callback, std::string_view placement) override;
  void HideAd() override;
  void SetNpa(bool isNpa) override;
  engine::Sequence StartTimeLoadAd(float period) override;

 protected:
  std::string KindName() const;
  void Trace(std::vector<std::string> parts) const;

  static std::vector<AdPtr> CreateAds(std::vector<AdPtr> target,
                                      const std::vector<std::string>& ids, Config::AdSize adSize,
                                      Config::BannerPosition position, const NewAd2& factory);
  static AdPtr CreateAd(const std::string& id, const NewAd& factory);
  void AddAds(const std::vector<AdPtr>& ads);
  // Shows one unit, hiding the one shown before.
  void ShowAd(IAd* ad);
  IAd* GetSelfAdsAd(std::string_view id) const;
  void AdStateHandler(AdState state, IAd* ad);
  // The handler every unit of this manager receives with its requests.
  AdStateCallback Handler();
  // Requests one unit; false when the network is not ready or there is no unit.
  bool RequestAd(IAd* ad);

 private:
  engine::Sequence RequestRewardDelay();

  std::vector<AdPtr> m_AdList;
  std::vector<AdPtr> m_SelfAdList;
  IAd* m_CurShowedAd = nullptr;
  bool m_IsLoadedShow;
  AdStateCallback m_AdStateHandler;
  ::HxSDK::Ad::TriggerAdState m_TriggerAdState = TriggerAdState::Show;
  std::string m_ADPos = "None";
  float m_LastCloseAdTime = std::numeric_limits<float>::lowest();
  bool m_IsRemoveAds = false;
  bool m_IsLoadAdAtClose;
  bool m_IsInited = false;
  float m_LastRequestAdTime = std::numeric_limits<float>::lowest();
  std::size_t m_LoadTimeIndex = 0;
  // Sequences on hosts that may outlive the manager check this first.
  std::shared_ptr<AdManagerBase*> alive_;
};

}  // namespace HxSDK::Ad
