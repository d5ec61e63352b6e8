/*
 * Shows a newly obtained weapon with an effect, a sound and a confirm button, and asks for it to
 * be equipped as soon as the pop-up opens. OnOpen stores the opener's data before InitUI, which
 * reads the sprite from it and resets the picture and button to the start of the animation that
 * OnShow plays. Confirming only hides the pop-up; OnHide then stops the animation and calls back
 * every opener still waiting, including those whose showing was replaced.
 */
#include "menu/GetNewWeaponPanel.h"

#include <utility>

#include "data/Language.h"
#include "data/UIUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tweens.h"
#include "menu/AudioControl.h"
#include "menu/PanelProtocol.h"
#include "menu/PopupWidgets.h"

ENGINE_COMPONENT(QM01::GetNewWeaponPanel)

namespace QM01 {
namespace {

constexpr std::string_view kWeapon = "BG/ImgWeapon";
constexpr std::string_view kOk = "BG/BtnOk";
constexpr std::string_view kProps = "BG/EffectRoot/GetProps";
constexpr std::string_view kLight = "BG/EffectRoot/GetPropsLight";

}  // namespace

void GetNewWeaponPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  TakeOwnData(uiData);
  PopupWidgets::Bind(*this, kOk, [this] { CloseNewWeaponPanel(); });
  PopupWidgets::SetText(*this, "BG/TxtNewWeapon",
                        Language::GetLanguage(LanguageKey::Congratulations) + "!");
  PopupWidgets::SetText(*this, "BG/BtnOk/TxtOk", Language::GetLanguage(LanguageKey::OK));
}

void GetNewWeaponPanel::OnOpen(const std::shared_ptr<engine::PanelData>& uiData) {
  // Opened again before it hid: the earlier opener waits for the same hide.
  if (openData_) replacedOpeners_.push_back(std::move(openData_));
  openData_ = std::dynamic_pointer_cast<OpenData>(uiData);
  InitUI();
  // Data of another type casts to null, and then no weapon is equipped and the picture is left as
  // it was.
  if (openData_)
    PopupWidgets::Send(CmdEnum::EquipWeaponByWeaponEnum, openData_->Data.WeaponNameEnum);
}

void GetNewWeaponPanel::InitUI() {
  for (const std::string_view scaled : {kOk, kWeapon}) {
    // The pop-up is reused, so the sizes left at 1 by the last showing go back to zero before
    // ShowAni grows them again.
    if (const auto node = PopupWidgets::Node(*this, scaled))
      node->SetLocalScale(engine::Vector3::zero());
  }
  PopupWidgets::SetActive(*this, kProps, false);
  PopupWidgets::SetActive(*this, kLight, false);
  const auto picture = PopupWidgets::Find<engine::Image>(*this, kWeapon);
  if (picture && openData_) picture->SetSprite(openData_->Data.SpritePath);
}

void GetNewWeaponPanel::OnShow() { ShowAni(); }

// On real time: the in-match store opens it while the game stands still.
void GetNewWeaponPanel::ShowAni() {
  const auto sequence = engine::Tweens::NewSequence();
  sequence->AppendCallback([this] {
    PopupWidgets::SetActive(*this, kProps, true);
    PopupWidgets::SetActive(*this, kLight, true);
    AudioControl::PlayRSSound("GetWeapon");
  });
  // The parts are appended, so they run one after the other: the weapon for 0.25 s, then the
  // button for 0.3 s, 0.55 s in all.
  if (const auto weapon = PopupWidgets::Node(*this, kWeapon)) {
    sequence->Append(engine::Tweens::Scale(*weapon, 1.0f, 0.25f)
                         ->SetEase(engine::Ease::Linear)
                         .SetId(engine::TweenId(kTweenId)));
  }
  if (const auto ok = PopupWidgets::Node(*this, kOk)) {
    sequence->Append(engine::Tweens::Scale(*ok, 1.0f, 0.3f)
                         ->SetEase(engine::Ease::OutBack)
                         .SetId(engine::TweenId(kTweenId)));
  }
  sequence->SetId(engine::TweenId(kTweenId)).SetUpdate(engine::TweenTime::Real);
}

void GetNewWeaponPanel::CloseNewWeaponPanel() {
  PopupWidgets::PlayButtonSound();
  Hide();
}

void GetNewWeaponPanel::Update() {
  PanelProtocol::FitBanner(engine::RectTransform::Of(gameObject()), 0.0f, 0.0f,
                           UIUtil::CanSetBannerSize());
}

void GetNewWeaponPanel::OnHide() {
  engine::Tweens::Kill(engine::TweenId(kTweenId));
  // Once per opening, in opening order: a hidden pop-up that a scene load later closes has told
  // its openers.
  std::vector<std::shared_ptr<OpenData>> openers = std::exchange(replacedOpeners_, {});
  // With A replaced by B before the hide, the list holds A and then B. Both fields are emptied
  // before the first call, so a callback that opens the pop-up again does not have its data swept
  // up in this round.
  if (openData_) openers.push_back(std::exchange(openData_, nullptr));
  for (const std::shared_ptr<OpenData>& data : openers) {
    if (data->OnPanelHideCallBack) data->OnPanelHideCallBack();
  }
}

void GetNewWeaponPanel::ClearUIComponents() {
  UIPanel::ClearUIComponents();
  mPrivateData.reset();
  // Drops the openers without calling them; telling them is OnHide's work.
  openData_.reset();
  replacedOpeners_.clear();
}

}  // namespace QM01
