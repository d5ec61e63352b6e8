/*
 * Runs a pop-up that edits a working set of name, head and flag and sends it off only on confirm.
 * OnInit creates the mediator, whose page data the panel and both lists share, so it must run
 * before the other steps. OnOpen reloads that data from the profile, OnShow plays a timed
 * entrance, and OnHide stops what is left of it. Taps and name edits change the page data first,
 * and the widgets are then redrawn from it. Confirm and close both end in CloseWindow, which hides
 * the panel once the window has shrunk.
 */
#include "menu/PlayerInfoPanel.h"

#include <stdexcept>
#include <typeindex>

#include "data/Language.h"
#include "data/LanguageKey.h"
#include "data/ResourceConstPath.h"
#include "data/UIUtil.h"
#include "engine/content/ResourceFolder.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Ease.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenSequence.h"
#include "engine/ui/Tweens.h"
#include "framework/CommandDispatcher.h"
#include "framework/mvc/HxApplicationBasse.h"
#include "menu/AudioControl.h"
#include "menu/PanelProtocol.h"
#include "menu/PlayerInfoPanelMediator.h"
#include "menu/PlayerInfoSVCountryFlag.h"
#include "menu/PlayerInfoSVHead.h"
#include "profile/CmdEnum.h"
#include "sdk/SDKMgr.h"

ENGINE_COMPONENT(QM01::PlayerInfoPanel)

namespace QM01 {

namespace {

using engine::Ease;
using engine::Tweens;

// Every tween of this pop-up carries this id, so OnHide can stop them all with one Kill.
const engine::TweenId kTweenId = engine::TweenId::Of<PlayerInfoPanel>();
// The canvas scale used when there is no panel root to read it from.
constexpr float kOutOfScreenScale = 0.0138f;
constexpr float kBannerLift = 60.0f;
// The window's scale once it has grown in.
constexpr float kShownScale = 0.8f;

void PlayButtonSound() { AudioControl::PlayRSSound("btn"); }

void ShowSprite(const engine::Ref<engine::Image>& image, const std::string& path) {
  if (image) image->sprite = engine::ResourceFolder::Load<engine::Sprite>(path);
}

}  // namespace

void PlayerInfoPanel::Describe(engine::Fields& f) {
  f("WindowBg", &PlayerInfoPanel::WindowBg);
  f("TitleText", &PlayerInfoPanel::TitleText);
  f("CloseBtn", &PlayerInfoPanel::CloseBtn);
  f("IptName", &PlayerInfoPanel::IptName);
  f("HeadImg", &PlayerInfoPanel::HeadImg);
  f("FlagImg", &PlayerInfoPanel::FlagImg);
  f("SVHead", &PlayerInfoPanel::SVHead);
  f("SVCountryFlag", &PlayerInfoPanel::SVCountryFlag);
  f("SumitBtn", &PlayerInfoPanel::SumitBtn);
  f("TxtOk", &PlayerInfoPanel::TxtOk);
}

void PlayerInfoPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  mPrivateData = PanelProtocol::OwnData<PlayerInfoPanelData>(uiData);
  SetData(mPrivateData);
  RegisterMediator();
  const engine::Ref<PlayerInfoPanel> self = gameObject().GetComponent<PlayerInfoPanel>();
  // The lists keep the same page data object, so later edits reach their frames without being
  // handed over again.
  if (SVHead) SVHead->Init(self, mediator->PageData);
  if (SVCountryFlag) SVCountryFlag->Init(self, mediator->PageData);
  if (SumitBtn) SumitBtn->onClick.AddListener([this] { OnSumitBtnClick(); });
  if (CloseBtn) CloseBtn->onClick.AddListener([this] { OnCloseBtnClick(); });
  if (IptName) {
    IptName->characterLimit = PlayerInfoPanelMediator::kMaxNameLength;
    IptName->onEndEdit.AddListener([this](const std::string& text) { OnNameEdited(text); });
  }
  // Taken once, before any show moves the list; each later measurement starts from here.
  if (SVHead && SVHead->SVHeadViewport)
    headViewportLayoutPos_ = SVHead->SVHeadViewport->transform().localPosition();
  if (TitleText) TitleText->SetText(Language::GetLanguage(LanguageKey::PlayerInfo));
  if (TxtOk) TxtOk->SetText(Language::GetLanguage(LanguageKey::OK));
}

void PlayerInfoPanel::OnOpen(const std::shared_ptr<engine::PanelData>&) {
  mediator->ReflashPageData();
  // The frames follow the saved choice too, so an unsaved tap from last time is not shown.
  if (SVHead) SVHead->RefreshFrames();
  if (SVCountryFlag) SVCountryFlag->RefreshFrames();
  RefreshPreviews();
}

void PlayerInfoPanel::OnShow() {
  StopTimedSequences();
  if (IptName) IptName->SetText(mediator->PageData->PlayerName);
  // Measuring sets the window to its shown scale, so it has to come before the scales are zeroed.
  MeasureHeadViewport();
  PlaceHeadViewportOutOfScreen();
  if (WindowBg) WindowBg->transform().SetLocalScale(engine::Vector3::zero());
  if (CloseBtn) CloseBtn->transform().SetLocalScale(engine::Vector3::zero());
  if (SumitBtn) SumitBtn->transform().SetLocalScale(engine::Vector3::zero());

  // With all widgets present, the window grows for 0.4 s, the list slides in for 0.3 s, and then
  // both buttons grow together for 0.1 s.
  auto sequence = Tweens::NewSequence();
  sequence->SetId(kTweenId);
  if (WindowBg)
    sequence->Append(Tweens::Scale(WindowBg->transform(), kShownScale, 0.4f)
                         ->SetEase(Ease::OutBack)
                         .SetId(kTweenId));
  // This fires 0.1 s after the window's 0.4 s growth, and the reveal itself waits another 0.1 s,
  // so the first flags appear about 0.6 s into the show.
  sequence->InsertCallback(0.5f, [this] {
    if (SVCountryFlag) flagReveal_ = SVCountryFlag->StartReveal();
  });
  if (SVHead && SVHead->SVHeadViewport) {
    // The list sits inside the window, so the window's growth has moved it since it was placed
    // above; it is put back just before it slides.
    sequence->AppendCallback([this] { PlaceHeadViewportOutOfScreen(); });
    // Only x travels; y and z stay those of the off-screen place.
    engine::Vector3 to = svHeadViewPortOutPos;
    to.x = svHeadViewPortInitPos.x;
    sequence->Append(Tweens::Move(SVHead->SVHeadViewport->transform(), to, 0.3f)
                         ->SetEase(Ease::Linear)
                         .SetId(kTweenId));
  }
  if (SumitBtn)
    sequence->Append(
        Tweens::Scale(SumitBtn->transform(), 1.0f, 0.1f)->SetEase(Ease::Linear).SetId(kTweenId));
  if (CloseBtn)
    sequence->Join(
        Tweens::Scale(CloseBtn->transform(), 1.0f, 0.1f)->SetEase(Ease::Linear).SetId(kTweenId));
  showSequence_ = sequence;
  // Applies the banner lift now rather than at the next frame.
  Update();
  if (const auto sdk = HxSDK::SDKMgr::Instance()) sdk->ShowBanner("");
}

void PlayerInfoPanel::Update() {
  // The height is 60 while a banner can show and 0 otherwise, decided anew on every call, so the
  // window follows a banner that comes or goes.
  if (WindowBg)
    WindowBg->SetAnchoredPosition({0.0f, UIUtil::CanSetBannerSize() ? kBannerLift : 0.0f});
}

void PlayerInfoPanel::OnHide() {
  Tweens::Kill(kTweenId);
  StopTimedSequences();
  if (const auto sdk = HxSDK::SDKMgr::Instance()) sdk->HideBanner();
}

void PlayerInfoPanel::OnClose() { DestroyMediator(); }

void PlayerInfoPanel::ClearUIComponents() {
  WindowBg = {};
  TitleText = {};
  CloseBtn = {};
  IptName = {};
  HeadImg = {};
  FlagImg = {};
  SVHead = {};
  SVCountryFlag = {};
  SumitBtn = {};
  TxtOk = {};
  engine::UIPanel::ClearUIComponents();
}

void PlayerInfoPanel::OnChangeSelectHeadIdOption(int headId) {
  PlayButtonSound();
  auto& page = *mediator->PageData;
  // A tap on the current choice makes the sound and changes nothing else.
  if (headId == page.HeadId) return;
  page.HeadId = headId;
  if (SVHead) SVHead->RefreshFrames();
  RefreshPreviews();
}

void PlayerInfoPanel::OnChangeFlagOption(int flagId) {
  PlayButtonSound();
  auto& page = *mediator->PageData;
  if (flagId == page.FlagId) return;
  page.FlagId = flagId;
  if (SVCountryFlag) SVCountryFlag->RefreshFrames();
  RefreshPreviews();
}

void PlayerInfoPanel::ChangeName(const std::string& text) { mediator->PageData->PlayerName = text; }

void PlayerInfoPanel::RegisterMediator() {
  mediator = std::make_shared<PlayerInfoPanelMediator>(
      engine::Ref<engine::Component>(gameObject().GetComponent<PlayerInfoPanel>()));
  if (const auto app = HxFramework::MVC::HxApplicationBasse::Instance())
    app->RegisterMediator(mediator);
}

void PlayerInfoPanel::DestroyMediator() {
  if (const auto app = HxFramework::MVC::HxApplicationBasse::Instance())
    app->RemoveMediator(std::string(PlayerInfoPanelMediator::NAME));
}

void PlayerInfoPanel::RefreshPreviews() {
  const auto& page = *mediator->PageData;
  ShowSprite(HeadImg, ResourceConstPath::GetPlayerHeadImgPath(page.HeadId));
  ShowSprite(FlagImg, "Flag/" + mediator->GetFlagNameByFlagId(page.FlagId));
}

void PlayerInfoPanel::OnNameEdited(const std::string& text) {
  // A refused name leaves the last accepted one in place: typing only spaces brings the old name
  // back, while "  Bob " becomes "Bob" unless an opponent goes by it.
  if (const auto name = PlayerInfoPanelMediator::AcceptableName(text))
    mediator->PageData->PlayerName = *name;
  // The field shows what a confirm would save.
  if (IptName && IptName->text() != mediator->PageData->PlayerName)
    IptName->SetText(mediator->PageData->PlayerName);
}

void PlayerInfoPanel::OnSumitBtnClick() {
  PlayButtonSound();
  // The command goes out before the window shrinks, so it does not wait for the animation.
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(
      static_cast<int>(CmdEnum::ModifyPlayerBaseInfo), *mediator->PageData);
  CloseWindow();
}

// Nothing is sent: the edits stay in the page data until the next OnOpen overwrites them.
void PlayerInfoPanel::OnCloseBtnClick() {
  PlayButtonSound();
  CloseWindow();
}

void PlayerInfoPanel::CloseWindow() {
  // Hide normally waits for the 0.3 s shrink; without a window there is no tween to complete, so
  // it is called at once.
  if (!WindowBg) {
    Hide();
    return;
  }
  Tweens::Scale(WindowBg->transform(), 0.5f, 0.3f)
      ->SetEase(Ease::InBack)
      .SetId(kTweenId)
      .OnComplete([this] { Hide(); });
}

void PlayerInfoPanel::StopTimedSequences() {
  // Left alive, the sequence could still start a flag reveal after the panel is hidden.
  if (showSequence_) showSequence_->Kill();
  showSequence_.reset();
  if (SVCountryFlag) SVCountryFlag->StopSequence(flagReveal_);
  flagReveal_ = {};
}

// The list's resting and off-screen places are taken with the window where its show leaves it,
// grown in and lifted for a banner: taken from the window as laid out, the list slid in over the
// flags whenever the window stood anywhere else.
void PlayerInfoPanel::MeasureHeadViewport() {
  if (!SVHead || !SVHead->SVHeadViewport) return;
  engine::Transform& viewport = SVHead->SVHeadViewport->transform();
  // An earlier show has moved the list in world space, so it goes back to its layout place before
  // anything is measured.
  viewport.SetLocalPosition(headViewportLayoutPos_);
  if (WindowBg) WindowBg->transform().SetLocalScale(engine::Vector3::one() * kShownScale);
  // The lift must be in place before the world position is read.
  Update();
  svHeadViewPortInitPos = viewport.position();
  // The canvas's own scale puts the list just past the right edge at any screen size.
  const float canvasScale = engine::PanelManager::root()
                                ? engine::PanelManager::root()->transform().lossyScale().x
                                : kOutOfScreenScale;
  svHeadViewPortOutPos = UIUtil::SetOutOfScreen(viewport, UIUtil::Direction::Right, canvasScale);
}

void PlayerInfoPanel::PlaceHeadViewportOutOfScreen() {
  if (SVHead && SVHead->SVHeadViewport)
    SVHead->SVHeadViewport->transform().SetPosition(svHeadViewPortOutPos);
}

}  // namespace QM01
