/*
 * Runs the full-screen panel for both interstitial and rewarded use. Either entry point ends in
 * ShowGames, which starts the countdown, picks the two large games and launches the icon's refresh
 * sequence. Update drives the countdown, and Hide settles everything: sleep setting, time scale,
 * reward and the closing report. A non-null m_Reward is what marks a show as rewarded, and whole_
 * tells whether the countdown parts may be touched.
 */
#include "ads/selfads/FullSelfAdsPanel.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/WaitRealSeconds.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/MainThreadExecuter.h"

ENGINE_COMPONENT(HxSDK::SelfAds::FullSelfAdsPanel)

namespace HxSDK::SelfAds {
namespace {

constexpr float kInterstitialCountDown = 5.0f;
// The close button stays covered this long, so a tap meant for the game does not close the ad.
constexpr float kCloseCover = 0.1f;

}  // namespace

void FullSelfAdsPanel::Awake() {
  BindActiveButtons();
  FindGameParts("FullSelfAdsPanel");
  m_ImgConfirmWindow = PartObject("ImgConfirmWindow");
  m_BtnResume = Part<engine::Button>("ImgConfirmWindow/ImgBg/BtnResume");
  m_BtnClose = Part<engine::Button>("ImgConfirmWindow/ImgBg/BtnClose");
  m_BtnClose2 = Part<engine::Button>("BtnClose");
  m_ImgCountDownBg = PartObject("ImgCountDown");
  m_ImgCountDown = Part<engine::Image>("ImgCountDown/ImgCountDownBg/ImgCountDown");
  m_TxtCountDown = Part<engine::Text>("ImgCountDown/TxtCountDown");
  m_CloseDisable = PartObject("CloseDisable");
  if (!m_ImgConfirmWindow || !m_BtnResume || !m_BtnClose || !m_BtnClose2 || !m_ImgCountDownBg ||
      !m_ImgCountDown || !m_TxtCountDown || !m_CloseDisable) {
    engine::Log::Error("SelfAds: FullSelfAdsPanel misses its countdown, close or confirm parts");
    return;
  }
  // Set only after the check on all eight parts, so Show and Update can use them without testing
  // each one.
  whole_ = true;
  AnimateIcon();
  // The listeners hold this reference and test it, so a click after the panel is gone does
  // nothing.
  const engine::Ref<FullSelfAdsPanel> self(this);
  m_BtnResume->onClick.AddListener([self] {
    if (self) self->m_ImgConfirmWindow->SetActive(false);
  });
  m_BtnClose->onClick.AddListener([self] {
    if (self) self->Hide();
  });
  m_BtnClose2->onClick.AddListener([self] {
    if (self) self->Close();
  });
}

void FullSelfAdsPanel::Close() {
  // Leaving a rewarded ad early first asks for confirmation. BtnClose in that window calls Hide
  // directly, and with time left that pays nothing.
  if (m_Reward && m_countDown > 0.0f && m_ImgConfirmWindow) {
    m_ImgConfirmWindow->SetActive(true);
  } else {
    Hide();
  }
}

void FullSelfAdsPanel::Show(bool isReward) {
  // Has to be read before SetNeverSleep overwrites it, since Hide restores this value.
  m_TmpSleepTimeout = engine::Screen::sleepTimeout();
  SetNeverSleep();
  ActivateWithCanvas();
  if (!whole_) return;
  m_CloseDisable->SetActive(true);
  m_ImgCountDownBg->SetActive(true);
  m_ImgConfirmWindow->SetActive(false);
  // Both start equal: Update lowers m_countDown, while m_MaxCountDown stays as the full length for
  // the fill and the close cover.
  m_MaxCountDown = m_countDown =
      isReward ? RewardCountDownFor(engine::Random::Range(0, 100)) : kInterstitialCountDown;
}

float FullSelfAdsPanel::RewardCountDownFor(int r) {
  if (r < 15) return 15.0f;
  if (r < 30) return 20.0f;
  return 30.0f;
}

void FullSelfAdsPanel::ShowFullSelfAd(ActionAdState actionAdState, GetSelfAd getSelfAd,
                                      float refreshTime) {
  // Clears the reward of an earlier rewarded show; otherwise Close would ask for confirmation and
  // Hide would pay it again.
  m_Reward = nullptr;
  ShowGames(std::move(actionAdState), std::move(getSelfAd), refreshTime, false);
}

void FullSelfAdsPanel::ShowRewardSelfAd(ActionAdState actionAdState, Action reward,
                                        GetSelfAd getSelfAd, float refreshTime) {
  // A second call on an open panel would save the frozen scale 0 as preTimeScale, and Hide would
  // then leave the game stopped.
  if (gameObject().activeSelf()) return;
  preTimeScale = engine::Time::timeScale();
  engine::Time::SetTimeScale(0.0f);
  m_Reward = std::move(reward);
  ShowGames(std::move(actionAdState), std::move(getSelfAd), refreshTime, true);
}

void FullSelfAdsPanel::ShowGames(ActionAdState actionAdState, GetSelfAd getSelfAd,
                                 float refreshTime, bool isReward) {
  m_ActionAdState = std::move(actionAdState);
  refreshWait_ = refreshTime;
  Show(isReward);
  // The getter is called once per slot, so the two games are picked independently.
  m_ImageSelfAd1 = getSelfAd ? getSelfAd() : nullptr;
  m_ImageSelfAd2 = getSelfAd ? getSelfAd() : nullptr;
  SetPicture(m_BtnGame1Image,
             m_ImageSelfAd1 ? m_ImageSelfAd1->GetSpriteImage(SelfAd::kDefaultImage1) : nullptr);
  SetPicture(m_BtnGame2Image,
             m_ImageSelfAd2 ? m_ImageSelfAd2->GetSpriteImage(SelfAd::kDefaultImage2) : nullptr);
  ShowSelfAd(std::move(getSelfAd));
  Report(m_ActionAdState, Ad::AdState::OnAdDidRecordImpression);
}

void FullSelfAdsPanel::ShowSelfAd(GetSelfAd getSelfAd) {
  StartSequence("WaitTimeShowNextSelfAd", WaitTimeShowNextSelfAd(std::move(getSelfAd)));
}

// Only the small icon rotates; the two large games stay for the whole show. The wait is in real
// seconds because a rewarded show sets the time scale to 0.
engine::Sequence FullSelfAdsPanel::WaitTimeShowNextSelfAd(GetSelfAd getSelfAd) {
  for (;;) {
    m_IconSelfAd2 = getSelfAd ? getSelfAd() : nullptr;
    SetPicture(m_BtnSelfAdImage, m_IconSelfAd2 ? m_IconSelfAd2->GetSpriteIcon() : nullptr);
    co_await engine::WaitRealSeconds(refreshWait_);
  }
}

void FullSelfAdsPanel::Update() {
  if (!whole_) return;
  // The countdown stands still while the confirmation window is open, so waiting there does not
  // earn the reward.
  if (m_ImgConfirmWindow->activeInHierarchy()) return;
  // Scaled time would not advance during a rewarded show, where the time scale is 0.
  m_countDown -= engine::Time::unscaledDeltaTime();
  m_ImgCountDown->SetFillAmount(m_MaxCountDown > 0.0f ? m_countDown / m_MaxCountDown : 0.0f);
  // The cast drops the fraction, so 4.9 seconds left reads as 4.
  m_TxtCountDown->SetText(std::to_string(static_cast<int>(m_countDown)));
  // The difference is the time already counted: with 5 s in total, 4.95 left keeps the cover on
  // and 4.85 left removes it.
  m_CloseDisable->SetActive(m_MaxCountDown - m_countDown < kCloseCover);
  if (m_countDown <= 0.0f) m_ImgCountDownBg->SetActive(false);
}

void FullSelfAdsPanel::Hide() {
  ResetSleepTimeout();
  // The game's speed is back before the reward runs, so the reward code does not start in frozen
  // time.
  if (m_Reward) engine::Time::SetTimeScale(preTimeScale);
  if (m_countDown <= 0.0f) {
    // Runs a local copy, which stays valid even if the reward's code replaces m_Reward.
    if (Action reward = m_Reward) reward();
    // The queued job tests its reference because the panel may be destroyed before it runs.
    MainThreadExecuter::executeInUpdate([self = engine::Ref<FullSelfAdsPanel>(this)] {
      if (self) Report(self->m_ActionAdState, Ad::AdState::OnAdReward);
    });
  }
  DeactivateWithCanvas();
  Report(m_ActionAdState, Ad::AdState::OnAdClosed);
}

void FullSelfAdsPanel::SetNeverSleep() {
  engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
}

void FullSelfAdsPanel::ResetSleepTimeout() { engine::Screen::SetSleepTimeout(m_TmpSleepTimeout); }

void FullSelfAdsPanel::BtnClick(const std::string& name) {
  SelfAdPtr ad;
  if (name == "BtnSelfAd") {
    ad = m_IconSelfAd2;
  } else if (name == "BtnGame1") {
    ad = m_ImageSelfAd1;
  } else if (name == "BtnGame2") {
    ad = m_ImageSelfAd2;
  } else {
    // Other buttons, such as the close ones that Awake wires up, must not count as an ad click.
    return;
  }
  Report(m_ActionAdState, Ad::AdState::OnAdClick);
  OpenStore(ad);
}

}  // namespace HxSDK::SelfAds
