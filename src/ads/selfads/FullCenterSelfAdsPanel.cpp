/*
 * Shows one promoted game and replaces it at a fixed interval while reporting impression, click
 * and close to the caller. ShowFullSelfAd stores the callback and the interval, fills the panel
 * once and starts the repeating sequence. The sequence and the button handler share m_SelfAd1, so
 * a click opens the game currently displayed.
 */
#include "ads/selfads/FullCenterSelfAdsPanel.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/WaitRealSeconds.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_COMPONENT(HxSDK::SelfAds::FullCenterSelfAdsPanel)

namespace HxSDK::SelfAds {

void FullCenterSelfAdsPanel::Awake() {
  BindActiveButtons();
  m_Img = Part<engine::Image>("BtnGame1/Img");
  // A missing part is logged and the search goes on, so the remaining parts still get bound.
  if (!m_Img) engine::Log::Error("SelfAds: No Bg Image In FullCenterSelfAdsPanel");
  m_Icon = Part<engine::Image>("BtnGame1/ImgIcon");
  if (!m_Icon) engine::Log::Error("SelfAds: No Icon Image In FullCenterSelfAdsPanel");
  m_Name = Part<engine::Text>("BtnGame1/TxtName");
  if (!m_Name) engine::Log::Error("SelfAds: No Game Name Text In FullCenterSelfAdsPanel");
}

void FullCenterSelfAdsPanel::ShowFullSelfAd(ActionAdState actionAdState, GetSelfAd getSelfAd,
                                            float refreshTime) {
  m_ActionAdState = std::move(actionAdState);
  refreshWait_ = refreshTime;
  Show();
  // Picks a game straight away, so the panel has content before it depends on the sequence.
  m_SelfAd1 = getSelfAd ? getSelfAd() : nullptr;
  Display();
  ShowSelfAd(std::move(getSelfAd));
  Report(m_ActionAdState, Ad::AdState::OnAdDidRecordImpression);
}

void FullCenterSelfAdsPanel::Show() { ActivateWithCanvas(); }

void FullCenterSelfAdsPanel::Hide() { DeactivateWithCanvas(); }

void FullCenterSelfAdsPanel::ShowSelfAd(GetSelfAd getSelfAd) {
  StartSequence("WaitTimeShowNextSelfAd", WaitTimeShowNextSelfAd(std::move(getSelfAd)));
}

// The loop has no exit of its own. The getter is taken by value so that it lives in the
// coroutine's frame across the waits; a reference could dangle.
engine::Sequence FullCenterSelfAdsPanel::WaitTimeShowNextSelfAd(GetSelfAd getSelfAd) {
  for (;;) {
    m_SelfAd1 = getSelfAd ? getSelfAd() : nullptr;
    Display();
    co_await engine::WaitRealSeconds(refreshWait_);
  }
}

void FullCenterSelfAdsPanel::Display() {
  // With no game the pictures are set to null, so an earlier game's art is not kept.
  SetPicture(m_Img, m_SelfAd1 ? m_SelfAd1->GetSpriteImage(SelfAd::kDefaultImage1) : nullptr);
  SetPicture(m_Icon, m_SelfAd1 ? m_SelfAd1->GetSpriteIcon() : nullptr);
  SetName(m_Name, m_SelfAd1);
}

void FullCenterSelfAdsPanel::BtnClick(const std::string& name) {
  if (name == "BtnClose") {
    // The panel is hidden before the report, so the caller's callback runs with it already closed.
    Hide();
    Report(m_ActionAdState, Ad::AdState::OnAdClosed);
  } else if (name == "BtnGame1") {
    Report(m_ActionAdState, Ad::AdState::OnAdClick);
    OpenStore(m_SelfAd1);
  }
}

}  // namespace HxSDK::SelfAds
