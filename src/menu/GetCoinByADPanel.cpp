/*
 * Offers a fixed number of coins for watching a rewarded ad and pays them out through the opener's
 * callback once the pop-up has closed. OnInit binds the buttons and fills the texts, OnOpen keeps
 * the opener's data and OnShow plays the opening animation. Both ways out, the finished ad and the
 * cancel buttons, go through CloseAni, which sets leaving_ so that the pop-up is left once per
 * showing. The animations carry the id from PanelId, so OnHide can stop them together.
 */
#include "menu/GetCoinByADPanel.h"

#include <string>
#include <utility>

#include "data/Language.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Tweens.h"
#include "framework/ui/PopupTweens.h"
#include "menu/PopupWidgets.h"
#include "sdk/SDKMgr.h"

ENGINE_COMPONENT(QM01::GetCoinByADPanel)

namespace QM01 {
namespace {

// The store opens this over a stopped game, so it animates on real time.
constexpr engine::TweenTime kClock = engine::TweenTime::Real;
constexpr std::string_view kBody = "ImgBG";
constexpr std::string_view kWatch = "ImgBG/BtnWatchAD";
constexpr std::string_view kParticle = "ImgBG/OfflineRewardParticle";
constexpr std::string_view kChest = "ImgBG/ImgGlodBox";
constexpr std::string_view kTip = "ImgTip";
// Full width but no height: ShowTip scales the tip between this and full size, so it unfolds and
// folds vertically.
const engine::Vector3 kFlat{1.0f, 0.0f, 1.0f};

const engine::TweenId& PanelId() {
  static const engine::TweenId id = engine::TweenId::Of<GetCoinByADPanel>();
  return id;
}

}  // namespace

void GetCoinByADPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  TakeOwnData(uiData);
  PopupWidgets::Bind(*this, kWatch, [this] { OnBtnWatchADClick(); });
  PopupWidgets::Bind(*this, "ImgBG/CloseBtn", [this] { OnCloseBtnClick(); });
  PopupWidgets::Bind(*this, "ImgBG/BtnCancel", [this] { OnCloseBtnClick(); });
  // Both nodes begin invisible at scale zero and are grown later by OnShow's sequence; a node the
  // layout lacks is skipped.
  for (const std::string_view scaled : {kBody, kWatch}) {
    if (const auto node = PopupWidgets::Node(*this, scaled))
      node->SetLocalScale(engine::Vector3::zero());
  }
  PopupWidgets::SetActive(*this, kParticle, false);
  PopupWidgets::SetText(*this, "ImgBG/TxtCoinNum", "+" + std::to_string(AdRewardCoinCnt));
  PopupWidgets::SetText(*this, "ImgBG/TitleText",
                        Language::GetLanguage(LanguageKey::WatchAdToGetGold));
  PopupWidgets::SetText(*this, "ImgBG/BtnWatchAD/TxtGetNow",
                        Language::GetLanguage(LanguageKey::GetNow));
  PopupWidgets::SetText(*this, "ImgBG/BtnWatchAD/TxtWatchAd",
                        Language::GetLanguage(LanguageKey::WatchAd));
  PopupWidgets::SetText(*this, "ImgBG/BtnCancel/TxtCancel",
                        Language::GetLanguage(LanguageKey::Cancel));
}

void GetCoinByADPanel::OnOpen(const std::shared_ptr<engine::PanelData>& uiData) {
  // Data of another type casts to null; the pop-up then still works, but a payout reaches no one.
  openData_ = std::dynamic_pointer_cast<OpenData>(uiData);
}

void GetCoinByADPanel::OnShow() {
  leaving_ = false;
  PopupWidgets::SetInteractable(*this, kWatch, true);
  const auto body = PopupWidgets::Node(*this, kBody);
  const auto watch = PopupWidgets::Node(*this, kWatch);
  const auto chest = PopupWidgets::Node(*this, kChest);
  if (watch) watch->SetLocalScale(engine::Vector3::zero());
  if (body) {
    const auto sequence = engine::Tweens::NewSequence();
    sequence->Append(PopupTweens::Show(*body, PanelId()));
    // The particles and the chest's pulse wait until the body has grown. The pulse is a sequence
    // of its own because it loops without end, and the button's tween below could never follow it.
    sequence->AppendCallback([this, chest] {
      PopupWidgets::SetActive(*this, kParticle, true);
      if (!chest) return;
      const auto pulse = engine::Tweens::NewSequence();
      pulse->AppendInterval(0.5f).Append(
          engine::Tweens::PunchScale(*chest, engine::Vector3::one() * 0.15f, 0.8f, 6, 0.8f));
      // One round lasts 1.3 s, the 0.5 s rest plus the 0.8 s punch, and repeats until OnHide kills
      // the id.
      pulse->SetLoops(-1, engine::LoopType::Restart).SetId(PanelId()).SetUpdate(kClock);
    });
    if (watch) {
      sequence->Append(engine::Tweens::Scale(*watch, 0.8f, 0.3f)->SetEase(engine::Ease::OutBack));
    }
    sequence->SetId(PanelId()).SetUpdate(kClock);
  }
  PopupWidgets::ShowNoAdMarker(*this, kWatch);
  HxSDK::SDKMgr::Instance()->ShowBanner("");
}

void GetCoinByADPanel::OnBtnWatchADClick() {
  if (leaving_) return;
  PopupWidgets::PlayButtonSound();
  // The ad may report back when the pop-up is gone, so the callback holds a reference it can test
  // instead of a bare this.
  const engine::Ref<GetCoinByADPanel> self(*this);
  PopupWidgets::ShowReward(
      [self] {
        if (self) self->OnAdPaid();
      },
      "GetCoinByADPanel");
}

// One payout per opening: a second payout, or one after the pop-up left, credits nothing.
void GetCoinByADPanel::OnAdPaid() {
  if (leaving_ || !isShown()) return;
  engine::Log::Info("Get Self Ad Reward");
  // Kept by the closing callback itself, since ClearUIComponents resets openData_ and the payout
  // runs after Close.
  const std::shared_ptr<OpenData> data = openData_;
  CloseAni([data] {
    if (data && data->OnPanelHideCallBack) data->OnPanelHideCallBack(AdRewardCoinCnt);
  });
}

void GetCoinByADPanel::OnCloseBtnClick() {
  if (leaving_) return;
  PopupWidgets::PlayButtonSound();
  CloseAni(nullptr);
}

void GetCoinByADPanel::CloseAni(std::function<void()> then) {
  // Set before anything else so that a click or a payout during the closing animation is turned
  // away.
  leaving_ = true;
  PopupWidgets::SetInteractable(*this, kWatch, false);
  PopupWidgets::SetActive(*this, kParticle, false);
  const auto finish = [this, then = std::move(then)] {
    Close();
    if (then) then();
  };
  const auto body = PopupWidgets::Node(*this, kBody);
  if (!body) {
    finish();
    return;
  }
  PopupTweens::Close(*body, PanelId(), finish, true);
}

void GetCoinByADPanel::ShowTip(int amount) {
  PopupWidgets::SetText(*this, "ImgTip/TxtTip",
                        PopupWidgets::Fill(Language::GetLanguage(LanguageKey::NotEnoughGold),
                                           std::to_string(amount)));
  const auto tip = PopupWidgets::Node(*this, kTip);
  if (!tip) return;
  tip->gameObject().SetActive(true);
  tip->SetLocalScale(kFlat);
  const auto sequence = engine::Tweens::NewSequence();
  sequence->Append(engine::Tweens::Scale(*tip, 1.0f, 0.3f))
      .AppendInterval(2.0f)
      .Append(engine::Tweens::Scale(*tip, kFlat, 0.3f));
  sequence->SetId(PanelId());
}

void GetCoinByADPanel::OnHide() {
  // Also ends the endless chest pulse and a tip still on show, as both carry this id.
  engine::Tweens::Kill(PanelId());
  HxSDK::SDKMgr::Instance()->HideBanner();
}

void GetCoinByADPanel::ClearUIComponents() {
  UIPanel::ClearUIComponents();
  mPrivateData.reset();
  openData_.reset();
}

}  // namespace QM01
