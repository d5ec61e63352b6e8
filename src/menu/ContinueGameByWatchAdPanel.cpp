/*
 * Runs an offer to continue the game by watching an ad and reports one yes or no to whoever opened
 * it. OnOpen stores the callback and resets the answer to no, and OnShow makes the buttons usable
 * and starts the animations. Closing and a paid ad both go through CloseAni, which locks the
 * offer, shrinks the body and hides the panel; OnHide then delivers the answer. All tweens carry
 * one shared id, so a single kill stops them together.
 */
#include "menu/ContinueGameByWatchAdPanel.h"

#include <string>
#include <utility>

#include "data/Language.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tweens.h"
#include "framework/ui/PopupTweens.h"
#include "menu/PopupWidgets.h"

ENGINE_COMPONENT(QM01::ContinueGameByWatchAdPanel)

namespace QM01 {
namespace {

constexpr std::string_view kBody = "ImgBG";
constexpr std::string_view kRing = "ImgBG/ImgCountDownRoot";
constexpr std::string_view kDial = "ImgBG/ImgCountDown";
constexpr std::string_view kDialText = "ImgBG/ImgCountDown/TxtCountDownNum";
constexpr std::string_view kWatch = "ImgBG/BtnWatchAD";
constexpr std::string_view kClose = "ImgBG/CloseBtn";
constexpr float kRingTurnSeconds = 5.5f;

// Built on first use and shared by the body, ring and dial tweens.
const engine::TweenId& PanelId() {
  static const engine::TweenId id = engine::TweenId::Of<ContinueGameByWatchAdPanel>();
  return id;
}

}  // namespace

void ContinueGameByWatchAdPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  TakeOwnData(uiData);
  PopupWidgets::Bind(*this, kClose, [this] { OnCloseBtnClick(); });
  PopupWidgets::Bind(*this, kWatch, [this] { OnWatchAdBtnClick(); });
  PopupWidgets::SetText(*this, "ImgBG/TitleText",
                        Language::GetLanguage(LanguageKey::Watchadscontinue));
  PopupWidgets::SetText(*this, "ImgBG/TxtContinue", Language::GetLanguage(LanguageKey::Continue));
  PopupWidgets::SetText(*this, "ImgBG/BtnWatchAD/TxtWatchAd",
                        Language::GetLanguage(LanguageKey::WatchAd));
}

void ContinueGameByWatchAdPanel::OnOpen(const std::shared_ptr<engine::PanelData>& uiData) {
  // Data of another type gives null here, and OnHide then has nobody to tell.
  openData_ = std::dynamic_pointer_cast<OpenData>(uiData);
  isContinueGame = false;
}

void ContinueGameByWatchAdPanel::OnShow() {
  answered_ = false;
  // CloseAni switched both buttons off at the end of the previous offer, so each show has to
  // switch them on again.
  PopupWidgets::SetInteractable(*this, kWatch, true);
  PopupWidgets::SetInteractable(*this, kClose, true);
  PopupWidgets::ShowNoAdMarker(*this, kWatch);
  ShowAni();
}

void ContinueGameByWatchAdPanel::ShowAni() {
  // Stops what an earlier show left running; an old dial tween would otherwise go on calling
  // CutDownTime and count this offer down too.
  engine::Tweens::Kill(PanelId());
  // A killed turn leaves the ring at whatever angle it had reached, so it is set straight before
  // the next one.
  if (const auto ring = PopupWidgets::Node(*this, kRing))
    ring->SetLocalRotation(engine::Quaternion::identity());
  if (const auto dial = PopupWidgets::Find<engine::Image>(*this, kDial)) dial->SetFillAmount(1.0f);
  if (const auto body = PopupWidgets::Node(*this, kBody)) {
    // Counting starts only when the body has finished appearing. Until then the dial stands full
    // at the starting number set below.
    PopupTweens::Show(*body, PanelId(), true)->OnComplete([this] { CutDownTime(); });
  }
  cutDownTime = kCountDownFrom;
  PopupWidgets::SetText(*this, kDialText, std::to_string(static_cast<int>(cutDownTime)));
  if (const auto ring = PopupWidgets::Node(*this, kRing)) {
    // Turns from the start of the show, independent of the dial, and repeats until the shared id
    // is killed.
    engine::Tweens::LocalRotate(*ring, {0.0f, 0.0f, 360.0f}, kRingTurnSeconds,
                                engine::RotateMode::FastBeyond360)
        ->SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetUpdate(engine::TweenTime::Real)
        .SetId(PanelId());
  }
}

// The dial only counts: when it reaches 0 it stays there and the offer waits for a button.
void ContinueGameByWatchAdPanel::CutDownTime() {
  PopupWidgets::SetText(*this, kDialText, std::to_string(static_cast<int>(cutDownTime)));
  const auto dial = PopupWidgets::Find<engine::Image>(*this, kDial);
  if (dial) dial->SetFillAmount(1.0f);
  // Ends the chain at 0, with the dial left full, or when there is no dial to drain.
  if (cutDownTime <= 0.0f || !dial) return;
  // Lowered before the one-second drain, so the call made at its end shows the next number. From 9
  // the dial drains nine times, and 0 appears about nine seconds after the first call.
  cutDownTime -= 1.0f;
  engine::Tweens::Fill(*dial, 0.0f, 1.0f)
      ->SetEase(engine::Ease::Linear)
      .SetUpdate(engine::TweenTime::Real)
      .SetId(PanelId())
      .OnComplete([this] { CutDownTime(); });
}

void ContinueGameByWatchAdPanel::OnCloseBtnClick() {
  if (answered_) return;
  PopupWidgets::PlayButtonSound();
  CloseAni();
}

void ContinueGameByWatchAdPanel::OnWatchAdBtnClick() {
  if (answered_ || !PopupWidgets::Interactable(*this, kWatch)) return;
  PopupWidgets::PlayButtonSound();
  // The panel may be gone when the ad pays, so the callback checks a Ref first.
  const engine::Ref<ContinueGameByWatchAdPanel> self(*this);
  PopupWidgets::ShowReward(
      [self] {
        if (self) self->OnAdPaid();
      },
      "ContinueGameByWatchAdPanel");
}

// A payout that arrives after the offer was closed has nothing left to continue.
void ContinueGameByWatchAdPanel::OnAdPaid() {
  if (answered_ || !isShown()) return;
  engine::Log::Info("Get Self Ad Reward");
  // Must be set before CloseAni: without a body that hides the panel right away, and OnHide passes
  // this value on.
  isContinueGame = true;
  CloseAni();
}

// From here on neither button pays or closes again: one answer per offer.
void ContinueGameByWatchAdPanel::CloseAni() {
  answered_ = true;
  PopupWidgets::SetInteractable(*this, kWatch, false);
  PopupWidgets::SetInteractable(*this, kClose, false);
  const auto body = PopupWidgets::Node(*this, kBody);
  // With no body there is no shrink tween to call Hide at its end, so the panel hides now instead
  // of staying up with dead buttons.
  if (!body) {
    Hide();
    return;
  }
  engine::Tweens::Scale(*body, 0.0f, 0.3f)
      ->SetEase(engine::Ease::InBack)
      .SetUpdate(engine::TweenTime::Real)
      .SetId(PanelId())
      .OnComplete([this] { Hide(); });
}

void ContinueGameByWatchAdPanel::OnHide() {
  // The ring's turn has no end of its own, and the dial's callback uses this panel, so both are
  // stopped here.
  engine::Tweens::Kill(PanelId());
  // Dropped before the call: the answer may end the match and bring the next offer.
  const std::shared_ptr<OpenData> data = std::exchange(openData_, nullptr);
  if (data && data->OnPanelHideCallBack) data->OnPanelHideCallBack(isContinueGame);
}

// Drops the stored callback without calling it; only OnHide gives an answer.
void ContinueGameByWatchAdPanel::ClearUIComponents() {
  UIPanel::ClearUIComponents();
  mPrivateData.reset();
  openData_.reset();
}

}  // namespace QM01
