#pragma once
#include <functional>

#include "ads/selfads/SelfAdsPanel.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Sequence.h"

namespace engine {
class Button;
}

namespace HxSDK::SelfAds {

// Two games and an icon over the whole screen behind a countdown: 5 s as an interstitial; 15,
// 20 or 30 s as a rewarded ad, which holds the game still and pays only when it ran out.
class FullSelfAdsPanel : public SelfAdsPanel {
 public:
  using Action = std::function<void()>;

  static void Describe(engine::Fields&) {}

  void ShowFullSelfAd(ActionAdState actionAdState, GetSelfAd getSelfAd, float refreshTime);
  void ShowRewardSelfAd(ActionAdState actionAdState, Action reward, GetSelfAd getSelfAd,
                        float refreshTime);
  void Show(bool isReward);
  void Hide();
  void ShowSelfAd(GetSelfAd getSelfAd);
  void SetNeverSleep();
  void ResetSleepTimeout();
  void BtnClick(const std::string& name) override;

  // The rewarded countdown for an engine draw r in [0, 100): 15 s for 15 %, 20 s for 15 %,
  // 30 s for the rest.
  static float RewardCountDownFor(int r);

  float MaxCountDown() const { return m_MaxCountDown; }
  float CountDown() const { return m_countDown; }
  const SelfAdPtr& ImageSelfAd1() const { return m_ImageSelfAd1; }
  const SelfAdPtr& ImageSelfAd2() const { return m_ImageSelfAd2; }
  const SelfAdPtr& IconSelfAd2() const { return m_IconSelfAd2; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ShowGames(ActionAdState actionAdState, GetSelfAd getSelfAd, float refreshTime,
                 bool isReward);
  void Close();
  engine::Sequence WaitTimeShowNextSelfAd(GetSelfAd getSelfAd);

  engine::Ref<engine::SceneObject> m_ImgConfirmWindow;
  engine::Ref<engine::Button> m_BtnResume;
  engine::Ref<engine::Button> m_BtnClose;
  engine::Ref<engine::Button> m_BtnClose2;
  engine::Ref<engine::SceneObject> m_ImgCountDownBg;
  engine::Ref<engine::Image> m_ImgCountDown;
  engine::Ref<engine::Text> m_TxtCountDown;
  engine::Ref<engine::SceneObject> m_CloseDisable;
  float m_MaxCountDown = 0.0f;
  float m_countDown = 0.0f;
  Action m_Reward;
  ActionAdState m_ActionAdState;
  int m_TmpSleepTimeout = -1;
  SelfAdPtr m_ImageSelfAd1;
  SelfAdPtr m_ImageSelfAd2;
  SelfAdPtr m_IconSelfAd2;
  float preTimeScale = 1.0f;
  float refreshWait_ = 10.0f;
  // A layout without the countdown, close or confirm parts cannot run the countdown.
  bool whole_ = false;
};

}  // namespace HxSDK::SelfAds
