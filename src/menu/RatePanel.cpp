/*
 * Plays the rating pop-up's entrance and answers its buttons. Showing it first hides the stars and
 * scales the two rating buttons to nothing, then builds one sequence: the window, the stars one
 * after another, then both buttons together. The tweens share one id, so hiding the panel cancels
 * them together. Both click handlers end in CloseWindow, which hides the panel from the closing
 * tween's callback.
 */
#include "menu/RatePanel.h"

#include "data/Language.h"
#include "data/LanguageKey.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Ease.h"
#include "engine/ui/TweenSequence.h"
#include "engine/ui/Tweens.h"
#include "framework/ui/PopupTweens.h"
#include "menu/AudioControl.h"
#include "profile/PlayerModelProxy.h"
#include "sdk/SDKMgr.h"

ENGINE_COMPONENT(QM01::RatePanel)

namespace QM01 {

namespace {

using engine::Ease;
using engine::Tweens;

// Keyed by the class, so OnHide can cancel the tweens without holding on to them.
const engine::TweenId kTweenId = engine::TweenId::Of<RatePanel>();
constexpr float kStarStep = 0.1f;
constexpr float kStarLanding = 0.2f;
constexpr float kStarStartScale = 3.0f;

}  // namespace

void RatePanel::Describe(engine::Fields& f) {
  f("StarBtnList", &RatePanel::StarBtnList);
  f("StarImgList", &RatePanel::StarImgList);
  f("ImgBG", &RatePanel::ImgBG);
  f("TitleText", &RatePanel::TitleText);
  f("CloseBtn", &RatePanel::CloseBtn);
  f("RateDescText", &RatePanel::RateDescText);
  f("LessStarBtn", &RatePanel::LessStarBtn);
  f("FiveStarBtn", &RatePanel::FiveStarBtn);
}

void RatePanel::OnInit(const std::shared_ptr<engine::PanelData>& data) {
  TakeOwnData(data);
  if (LessStarBtn) LessStarBtn->onClick.AddListener([this] { OnLessStarBtnClick(); });
  // Closing counts the same as the low rating: neither records anything.
  if (CloseBtn) CloseBtn->onClick.AddListener([this] { OnLessStarBtnClick(); });
  if (FiveStarBtn) FiveStarBtn->onClick.AddListener([this] { OnFiveStarBtnClick(); });
  if (TitleText) TitleText->SetText(Language::GetLanguage(LanguageKey::Rate));
  if (RateDescText) RateDescText->SetText(Language::GetLanguage(LanguageKey::PleaseRateOurGame));
}

void RatePanel::OnShow() {
  // An earlier show leaves the stars visible at full size, so they are hidden and enlarged again.
  for (const auto& star : StarImgList) {
    if (!star) continue;
    star->gameObject().SetActive(false);
    star->transform().SetLocalScale(engine::Vector3::one() * kStarStartScale);
  }
  for (const auto& button : {LessStarBtn, FiveStarBtn})
    if (button) button->transform().SetLocalScale(engine::Vector3::zero());
  if (!ImgBG) return;

  auto sequence = Tweens::NewSequence();
  sequence->SetId(kTweenId);
  sequence->Append(PopupTweens::Show(ImgBG->transform(), kTweenId));
  // Read after the window's tween is appended, so the stars wait for it however long it takes.
  const float starsStart = sequence->duration() + kStarStep;
  for (std::size_t i = 0; i < StarImgList.size(); ++i) {
    const engine::Ref<engine::RectTransform> star = StarImgList[i];
    // A missing star still uses up its step, because the time comes from the index.
    if (!star) continue;
    const float at = starsStart + static_cast<float>(i) * kStarStep;
    sequence->InsertCallback(at, [star] {
      // The star is checked again because it may be gone by the time the callback runs.
      if (star) star->gameObject().SetActive(true);
    });
    sequence->Insert(at, Tweens::Scale(star->transform(), 1.0f, kStarLanding)
                             ->SetEase(Ease::Linear)
                             .SetId(kTweenId));
  }
  // The buttons wait for the stars: the window, a beat, then every star a step apart.
  const float buttonsAt =
      starsStart + static_cast<float>(StarImgList.size()) * kStarStep + kStarLanding;
  // With a window of 0.4 s and five stars, the first star starts at 0.5 s, the last starts at 0.9
  // s and lands at 1.1 s, and the buttons follow at 1.2 s.
  if (LessStarBtn)
    sequence->Insert(buttonsAt, Tweens::Scale(LessStarBtn->transform(), 1.0f, 0.3f)
                                    ->SetEase(Ease::OutBack)
                                    .SetId(kTweenId));
  if (FiveStarBtn)
    sequence->Insert(buttonsAt, Tweens::Scale(FiveStarBtn->transform(), 1.0f, 0.3f)
                                    ->SetEase(Ease::OutBack)
                                    .SetId(kTweenId));
}

void RatePanel::OnHide() { Tweens::Kill(kTweenId); }

void RatePanel::ClearUIComponents() {
  StarBtnList.clear();
  StarImgList.clear();
  ImgBG = {};
  TitleText = {};
  CloseBtn = {};
  RateDescText = {};
  LessStarBtn = {};
  FiveStarBtn = {};
  engine::UIPanel::ClearUIComponents();
}

void RatePanel::OnFiveStarBtnClick() {
  AudioControl::PlayRSSound("btn");
  // Recorded on the click itself, whatever the player then does with the review.
  PlayerModelProxy::Instance().PlayerModel().SetIsRateFive(true);
  CloseWindow();
  HxSDK::SDKMgr::Rate();
}

void RatePanel::OnLessStarBtnClick() {
  AudioControl::PlayRSSound("btn");
  CloseWindow();
}

void RatePanel::CloseWindow() {
  // With no window there is no tween to call Hide later, so the panel hides at once.
  if (!ImgBG) {
    Hide();
    return;
  }
  PopupTweens::Close(ImgBG->transform(), kTweenId, [this] { Hide(); });
}

}  // namespace QM01
