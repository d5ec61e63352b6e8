/*
 * Runs a panel that offers two pictured games and one changing icon. ShowMoreSelfAd draws both
 * pictures once, then starts a sequence that draws a new icon entry after each wait. The drawn
 * entries stay in members, so BtnClick opens the game last drawn for the button that was pressed.
 */
#include "ads/selfads/MoreSelfAdsPanel.h"

#include <utility>

#include "ads/selfads/SelfAdsMgr.h"
#include "engine/audio/AudioListener.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/WaitRealSeconds.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sdk/MainThreadExecuter.h"

ENGINE_COMPONENT(HxSDK::SelfAds::MoreSelfAdsPanel)

namespace HxSDK::SelfAds {

void MoreSelfAdsPanel::Awake() {
  BindActiveButtons();
  FindGameParts("MoreSelfAdsPanel");
  m_BtnExit = PartObject("ImgBg/BtnExit");
  AnimateIcon();
}

void MoreSelfAdsPanel::ShowMoreSelfAd(ActionAdState actionAdState, GetSelfAd getSelfAd,
                                      float refreshTime, bool isShowExitBrn) {
  m_ActionAdState = std::move(actionAdState);
  refreshWait_ = refreshTime;
  Show();
  // Two separate draws from the same source, so both pictures can show the same game.
  m_ImageSelfAd1 = getSelfAd ? getSelfAd() : nullptr;
  m_ImageSelfAd2 = getSelfAd ? getSelfAd() : nullptr;
  SetPicture(m_BtnGame1Image,
             m_ImageSelfAd1 ? m_ImageSelfAd1->GetSpriteImage(SelfAd::kDefaultImage1) : nullptr);
  SetPicture(m_BtnGame2Image,
             m_ImageSelfAd2 ? m_ImageSelfAd2->GetSpriteImage(SelfAd::kDefaultImage2) : nullptr);
  ShowSelfAd(std::move(getSelfAd));
  if (m_BtnExit) m_BtnExit->SetActive(isShowExitBrn);
}

void MoreSelfAdsPanel::Show() { ActivateWithCanvas(); }

void MoreSelfAdsPanel::Hide() { DeactivateWithCanvas(); }

void MoreSelfAdsPanel::ShowSelfAd(GetSelfAd getSelfAd) {
  StartSequence("WaitTimeShowNextSelfAd", WaitTimeShowNextSelfAd(std::move(getSelfAd)));
}

// Takes getSelfAd by value so the coroutine frame owns it; a reference would dangle once
// ShowSelfAd has returned and the loop is still waiting.
engine::Sequence MoreSelfAdsPanel::WaitTimeShowNextSelfAd(GetSelfAd getSelfAd) {
  for (;;) {
    m_IconSelfAd2 = getSelfAd ? getSelfAd() : nullptr;
    SetPicture(m_BtnSelfAdImage, m_IconSelfAd2 ? m_IconSelfAd2->GetSpriteIcon() : nullptr);
    co_await engine::WaitRealSeconds(refreshWait_);
  }
}

void MoreSelfAdsPanel::BtnClick(const std::string& name) {
  if (name == "BtnSelfAd") {
    OpenCentred(m_IconSelfAd2);
  } else if (name == "BtnGame1") {
    OpenCentred(m_ImageSelfAd1);
  } else if (name == "BtnGame2") {
    OpenCentred(m_ImageSelfAd2);
  } else if (name == "BtnClose") {
    Hide();
  } else if (name == "BtnExit") {
    Exit();
  }
}

void MoreSelfAdsPanel::OpenCentred(const SelfAdPtr& ad) {
  Report(m_ActionAdState, Ad::AdState::OnAdClick);
  // With an entry, the list restricts the centred panel to that package. Without one it stays
  // empty, and the manager draws by weight from its lists instead.
  SelfAdsMgr::ConfigAds games;
  if (ad) games.push_back(ad->Pacakge);
  SelfAdsMgr::Instance()->ShowFullCenterSelfAds(nullptr, games, 60.0f);
}

void MoreSelfAdsPanel::Exit() {
  // Sound is cut at once, while the quit itself follows kQuitDelay seconds later.
  if (const engine::Ref<engine::Camera> camera = engine::Camera::main()) {
    if (const auto listener = camera->gameObject().GetComponent<engine::AudioListener>())
      listener->SetEnabled(false);
  }
  // On the executer, which outlives the panel if anything closes it in the meantime.
  if (const engine::Ref<MainThreadExecuter> host = MainThreadExecuter::Instance())
    host->StartSequence(QuitDelay());
}

// Static, so nothing after the wait touches a panel that may be gone by then.
engine::Sequence MoreSelfAdsPanel::QuitDelay() {
  co_await engine::WaitRealSeconds(kQuitDelay);
  engine::Application::Quit();
}

}  // namespace HxSDK::SelfAds
