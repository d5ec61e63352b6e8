/*
 * Offers the coins for the time away and settles the offer once: paid as they are, paid double
 * after an ad, or declined. OnInit creates the mediator and fills the texts from its page data,
 * and OnShow animates the window in. The handlers go through Settle, bring the coin count in the
 * page data to its final value and call CloseWindow, whose shrink ends in Close. OnHide reports
 * that same count to the opener, so it has to be final before the window closes.
 */
#include "menu/OffLineRewardPanel.h"

#include "data/DateTimeUtil.h"
#include "data/Language.h"
#include "data/LanguageKey.h"
#include "data/UIUtil.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Ease.h"
#include "engine/ui/TweenSequence.h"
#include "engine/ui/Tweens.h"
#include "framework/CommandDispatcher.h"
#include "framework/mvc/HxApplicationBasse.h"
#include "menu/AudioControl.h"
#include "menu/OffLineRewardPanelMediator.h"
#include "profile/CmdEnum.h"
#include "sdk/SDKMgr.h"

ENGINE_COMPONENT(QM01::OffLineRewardPanel)

namespace QM01 {

namespace {

using engine::Ease;
using engine::Tweens;

// One id for the type, put on the tweens and sequences here so that a single kill in OnHide ends
// them, the endless one included.
const engine::TweenId kTweenId = engine::TweenId::Of<OffLineRewardPanel>();

void PlayButtonSound() { AudioControl::PlayRSSound("btn"); }

void SetActive(const engine::Ref<engine::RectTransform>& rect, bool active) {
  if (rect) rect->gameObject().SetActive(active);
}

void SetScale(const engine::Ref<engine::Button>& button, float scale) {
  if (button) button->transform().SetLocalScale(engine::Vector3::one() * scale);
}

void ObtainCoins(int count) {
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(
      static_cast<int>(CmdEnum::PlayerObtainCoin), count);
}

}  // namespace

void OffLineRewardPanel::Describe(engine::Fields& f) {
  f("WindowBg", &OffLineRewardPanel::WindowBg);
  f("TitleText", &OffLineRewardPanel::TitleText);
  f("CloseBtn", &OffLineRewardPanel::CloseBtn);
  f("ImgMoreCoinBox", &OffLineRewardPanel::ImgMoreCoinBox);
  f("OfflineRewardParticle", &OffLineRewardPanel::OfflineRewardParticle);
  f("TxtGetCoinNum", &OffLineRewardPanel::TxtGetCoinNum);
  f("TxtOfflineTime", &OffLineRewardPanel::TxtOfflineTime);
  f("TxtNum", &OffLineRewardPanel::TxtNum);
  f("TxtTime", &OffLineRewardPanel::TxtTime);
  f("BtnGet", &OffLineRewardPanel::BtnGet);
  f("BtnDouble", &OffLineRewardPanel::BtnDouble);
  f("TxtWatchAd", &OffLineRewardPanel::TxtWatchAd);
  f("TxtGetNow", &OffLineRewardPanel::TxtGetNow);
  f("BtnCancel", &OffLineRewardPanel::BtnCancel);
  f("TxtCancel", &OffLineRewardPanel::TxtCancel);
}

std::string OffLineRewardPanel::CoinCountText(int count) {
  // The limit itself stays unshortened: 1000 gives "X1000", while 1001 gives "X1K".
  if (count <= 1000) return "X" + std::to_string(count);
  // Hundredths of a thousand, halves to even, in whole numbers so no float error creeps in.
  int hundredths = count / 10;
  const int rest = count % 10;
  // 1235 gives 123 with rest 5; 123 is odd, so it becomes 124 and the text "X1.24K". 1245 gives
  // 124 with rest 5; 124 is even and stays, so the text is the same.
  if (rest > 5 || (rest == 5 && hundredths % 2 == 1)) ++hundredths;
  std::string text = "X" + std::to_string(hundredths / 100);
  // Trailing zeros are dropped but a leading one is kept: 2000 gives "X2K", 1200 gives "X1.2K" and
  // 1050 gives "X1.05K".
  const int fraction = hundredths % 100;
  if (fraction != 0) {
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  }
  return text + "K";
}

void OffLineRewardPanel::OnInit(const std::shared_ptr<engine::PanelData>& data) {
  TakeOwnData(data);
  if (CloseBtn) CloseBtn->onClick.AddListener([this] { OnDeclineClick(); });
  if (BtnCancel) BtnCancel->onClick.AddListener([this] { OnDeclineClick(); });
  if (BtnGet) BtnGet->onClick.AddListener([this] { OnBtnGetClick(); });
  if (BtnDouble) BtnDouble->onClick.AddListener([this] { OnBtnDoubleClick(); });
  // Must come before the page data is read below, since it creates the mediator that holds it.
  RegisterMediator();
  // Window and buttons start at scale zero because OnShow grows them from there; the particles
  // wait until the window is open.
  if (WindowBg) WindowBg->transform().SetLocalScale(engine::Vector3::zero());
  SetScale(BtnGet, 0.0f);
  SetScale(BtnDouble, 0.0f);
  SetActive(OfflineRewardParticle, false);
  const OffLineRewardPageData& page = mediator->PageData;
  if (TxtGetCoinNum) TxtGetCoinNum->SetText(CoinCountText(page.RewardCoinCnt));
  if (TxtOfflineTime)
    TxtOfflineTime->SetText(Language::GetLanguage(LanguageKey::OfflineTime) + ":" +
                            DateTimeUtil::FormatSecond(page.OffLineTime));
  if (TitleText) TitleText->SetText(Language::GetLanguage(LanguageKey::OfflineReward));
  if (TxtGetNow) TxtGetNow->SetText(Language::GetLanguage(LanguageKey::GetNow));
  if (TxtWatchAd) TxtWatchAd->SetText(Language::GetLanguage(LanguageKey::WatchAd));
  if (TxtTime) TxtTime->SetText("/2" + Language::GetLanguage(LanguageKey::min));
  if (TxtCancel) TxtCancel->SetText(Language::GetLanguage(LanguageKey::Cancel));
}

void OffLineRewardPanel::OnOpen(const std::shared_ptr<engine::PanelData>& data) {
  // Null when the opener passed nothing or data of another type; OnHide then has nobody to report
  // to.
  uiData = std::dynamic_pointer_cast<ZRCommonUIData<int, int>>(data);
}

void OffLineRewardPanel::OnShow() {
  // Checked on each showing and not refreshed while the panel stays open.
  if (BtnDouble)
    if (const auto noAd = BtnDouble->transform().Find("ImgNoLoadAd"))
      noAd->gameObject().SetActive(!UIUtil::HasLoadRewardAD());
  if (!WindowBg) return;
  auto sequence = Tweens::NewSequence();
  sequence->SetId(kTweenId);
  sequence->Append(
      Tweens::Scale(WindowBg->transform(), 1.0f, 0.4f)->SetEase(Ease::OutBack).SetId(kTweenId));
  // Runs once the window has grown to full size. The box's punch loops without end, so it gets a
  // sequence of its own; inside the main one it would keep the buttons from ever appearing.
  sequence->AppendCallback([this] {
    SetActive(OfflineRewardParticle, true);
    if (!ImgMoreCoinBox) return;
    auto punch = Tweens::NewSequence();
    punch->SetId(kTweenId);
    punch->AppendInterval(0.5f);
    punch->Append(Tweens::PunchScale(ImgMoreCoinBox->transform(), engine::Vector3::one() * 0.15f,
                                     0.8f, 6, 0.8f)
                      ->SetId(kTweenId));
    punch->SetLoops(-1, engine::LoopType::Restart);
  });
  if (BtnGet)
    sequence->Append(
        Tweens::Scale(BtnGet->transform(), 1.0f, 0.3f)->SetEase(Ease::OutBack).SetId(kTweenId));
  // Joined to the other button's tween so both grow together, though this one stops at 0.8 of its
  // size.
  if (BtnDouble)
    sequence->Join(
        Tweens::Scale(BtnDouble->transform(), 0.8f, 0.3f)->SetEase(Ease::OutBack).SetId(kTweenId));
}

void OffLineRewardPanel::OnHide() {
  if (uiData && uiData->OnPanelHideCallBack) {
    // Reported once, whether the pop-up hides and then closes or closes at once.
    const auto report = std::exchange(uiData->OnPanelHideCallBack, nullptr);
    // The count as the handlers left it: of 500 coins, 500 when taken, 1000 after the ad and 0
    // when declined.
    report(mediator->PageData.RewardCoinCnt);
  }
  Tweens::Kill(kTweenId);
}

void OffLineRewardPanel::OnClose() {
  if (const auto app = HxFramework::MVC::HxApplicationBasse::Instance())
    app->RemoveMediator(std::string(OffLineRewardPanelMediator::NAME));
}

void OffLineRewardPanel::ClearUIComponents() {
  WindowBg = {};
  TitleText = {};
  CloseBtn = {};
  ImgMoreCoinBox = {};
  OfflineRewardParticle = {};
  TxtGetCoinNum = {};
  TxtOfflineTime = {};
  TxtNum = {};
  TxtTime = {};
  BtnGet = {};
  BtnDouble = {};
  TxtWatchAd = {};
  TxtGetNow = {};
  BtnCancel = {};
  TxtCancel = {};
  engine::UIPanel::ClearUIComponents();
}

void OffLineRewardPanel::RegisterMediator() {
  // The panel keeps its own pointer, so the page data stays usable even when there is no
  // application to register with.
  mediator = std::make_shared<OffLineRewardPanelMediator>(
      engine::Ref<engine::Component>(gameObject().GetComponent<OffLineRewardPanel>()));
  if (const auto app = HxFramework::MVC::HxApplicationBasse::Instance())
    app->RegisterMediator(mediator);
}

void OffLineRewardPanel::OnBtnGetClick() {
  if (settled_) return;
  PlayButtonSound();
  // Settled before the coins are sent, so any further tap finds the flag set and cannot credit
  // them again.
  Settle();
  ObtainCoins(mediator->PageData.RewardCoinCnt);
  CloseWindow();
}

void OffLineRewardPanel::OnBtnDoubleClick() {
  if (settled_) return;
  PlayButtonSound();
  // Nothing is settled yet: the offer stays open until the ad's reward callback arrives, so a
  // player who does not earn it can still take the plain amount or decline.
  if (const auto sdk = HxSDK::SDKMgr::Instance())
    sdk->ShowReward([this] { OnDoubleRewardEarned(); }, "OfflineRewardPanel", false,
                    Language::GetLanguage(LanguageKey::ADFail));
}

void OffLineRewardPanel::OnDoubleRewardEarned() {
  // A second ad watched before the first closed the pop-up pays nothing more.
  if (!Settle()) return;
  engine::Log::Info("Get Self Ad Reward");
  // Doubled in the page data itself, so the credit here and the later report in OnHide agree.
  mediator->PageData.RewardCoinCnt *= 2;
  ObtainCoins(mediator->PageData.RewardCoinCnt);
  CloseWindow();
}

void OffLineRewardPanel::OnDeclineClick() {
  if (!Settle()) return;
  // No coins are sent; the zero is there for OnHide to report.
  mediator->PageData.RewardCoinCnt = 0;
  CloseWindow();
}

// True for the first caller and false from then on. Disabling the buttons would not be enough by
// itself, because the ad's callback arrives without a tap and relies on the flag.
bool OffLineRewardPanel::Settle() {
  if (settled_) return false;
  settled_ = true;
  for (const auto& button : {BtnGet, BtnDouble, BtnCancel, CloseBtn})
    if (button) button->interactable = false;
  return true;
}

void OffLineRewardPanel::CloseWindow() {
  PlayButtonSound();
  SetActive(OfflineRewardParticle, false);
  // Closing normally hangs on the shrink's completion, so without a window to shrink it has to
  // happen directly.
  if (!WindowBg) {
    Close();
    return;
  }
  Tweens::Scale(WindowBg->transform(), 0.5f, 0.3f)
      ->SetEase(Ease::InBack)
      .SetId(kTweenId)
      .OnComplete([this] { Close(); });
}

}  // namespace QM01
