/*
 * Runs the calendar panel from opening to closing. OnInit checks the table, binds the buttons and
 * creates the mediator, whose PageData then feeds the round layout, the grey layers and the claim.
 * A claim runs from a button through Claim and a rewarded ad to OnClaimPaid, which marks the day,
 * lets the mediator save and grant it, and then tells the listeners. The mediator stays null when
 * the table check fails, so the code that uses it tests it first. Opening and closing animations
 * share one tween id, which OnHide kills.
 */
#include "menu/DailyRewardPanel.h"

#include <string>
#include <utility>

#include "data/Language.h"
#include "data/UIUtil.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILayer.h"
#include "framework/mvc/HxApplicationBasse.h"
#include "framework/ui/PopupTweens.h"
#include "menu/DailyRewardPanelMediator.h"
#include "menu/DailyRewardRoundUI.h"
#include "menu/PopupWidgets.h"
#include "menu/PromptPopPanel.h"
#include "sdk/SDKMgr.h"

ENGINE_COMPONENT(QM01::DailyRewardPanel)

namespace QM01 {
namespace {

constexpr std::string_view kContent = "RewardContent";
constexpr std::string_view kObtainRoot = "RewardContent/ObtainRewardBtnRoot";
constexpr std::string_view kObtain = "RewardContent/ObtainRewardBtnRoot/ObtainRewardBtn";
constexpr std::string_view kObtainGrey = "RewardContent/ObtainRewardBtnRoot/UnClickObtainRewardBtn";
constexpr std::string_view kAdRoot = "RewardContent/AdObtainRewardBtnRoot";
constexpr std::string_view kAd = "RewardContent/AdObtainRewardBtnRoot/AdObtainRewardBtn";
constexpr std::string_view kAdGrey = "RewardContent/AdObtainRewardBtnRoot/UnClickAdObtainRewardBtn";
constexpr float kBannerLift = 60.0f;

// One id covers the tweens of opening and closing, so a single Kill in OnHide reaches both.
const engine::TweenId& PanelId() {
  static const engine::TweenId id = engine::TweenId::Of<DailyRewardPanel>();
  return id;
}

// Reads the node's own flag, not that of its parents; a missing node counts as inactive.
bool ActiveSelf(const engine::Component& root, std::string_view path) {
  const auto node = PopupWidgets::Node(root, path);
  return node && node->gameObject().activeSelf();
}

}  // namespace

void DailyRewardPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  TakeOwnData(uiData);
  // A table that cannot serve every day of both rounds fails here, once, rather than on the
  // day that reaches the missing row.
  if (const auto fault = DailyRewardPanelMediator::TableFault()) {
    // No mediator exists on this path, so a later refresh, claim or OnClose finds null and does
    // nothing with page data.
    engine::Log::Error(*fault);
    Close();
    return;
  }
  PopupWidgets::Bind(*this, kAd, [this] { OnObtainRewardBtnClick(); });
  PopupWidgets::Bind(*this, "RewardContent/CloseBtn", [this] { OnCloseBtnClick(); });
  PopupWidgets::Bind(*this, "RewardContent/BtnCancel", [this] { OnCloseBtnClick(); });
  // The panel is its own first listener: a claim greys the ad button by the same route that serves
  // outside listeners.
  OnSignedListener.push_back([this](int id) { OnSignedListenerOption(id); });
  PopupWidgets::SetText(*this, "RewardContent/TitleText",
                        Language::GetLanguage(LanguageKey::DailyReward));
  PopupWidgets::SetText(*this, std::string(kObtain) + "/TxtGetNow",
                        Language::GetLanguage(LanguageKey::GetNow));
  PopupWidgets::SetText(*this, std::string(kAd) + "/TxtWatchAd",
                        Language::GetLanguage(LanguageKey::WatchAd));
  PopupWidgets::SetText(*this, "RewardContent/BtnCancel/TxtCancel",
                        Language::GetLanguage(LanguageKey::Cancel));
  // The mediator's constructor already fills PageData, so OnOpen can draw the calendar without
  // another load.
  mediator = std::make_shared<DailyRewardPanelMediator>(engine::Ref<engine::Component>(*this));
  if (const auto app = HxFramework::MVC::HxApplicationBasse::Instance())
    app->RegisterMediator(mediator);
}

void DailyRewardPanel::OnOpen(const std::shared_ptr<engine::PanelData>& uiData) {
  // Data of another type casts to null, which OnHide takes as no callback to run.
  openData_ = std::dynamic_pointer_cast<OpenData>(uiData);
  InitOrReflashUI();
}

void DailyRewardPanel::InitOrReflashUI() {
  if (!mediator) return;
  const DailyRewardPageData& page = *mediator->PageData;
  // Round value 1 shows FirstRound and 2 shows SecondRound; the other layout is switched off so
  // that only one set of cells is visible.
  const bool later = page.DataListBelongRound > 1;
  PopupWidgets::SetActive(*this, "RewardContent/SecondRound", later);
  PopupWidgets::SetActive(*this, "RewardContent/FirstRound", !later);
  const auto round = PopupWidgets::Find<DailyRewardRoundUI>(
      *this, later ? "RewardContent/SecondRound" : "RewardContent/FirstRound");
  // The cells receive the same shared day objects that PageData holds, so flags changed by a claim
  // are visible to them without a copy.
  if (round) round->InitUI(*this, page.DailyRewardDayDataList);
  if (page.EnableSignRewardDayData) {
    PopupWidgets::SetActive(*this, kObtainGrey, false);
    PopupWidgets::SetActive(*this, kAdGrey, false);
    PopupWidgets::SetActive(*this, kAdRoot, true);
  } else {
    PopupWidgets::SetActive(*this, kAdGrey, true);
  }
}

void DailyRewardPanel::OnShow() {
  // Reset on every show, or a panel that was closed once would ignore its close buttons when shown
  // again.
  leaving_ = false;
  ShowAni();
  PopupWidgets::ShowNoAdMarker(*this, kAd);
  if (const auto content = PopupWidgets::Find<engine::RectTransform>(*this, kContent)) {
    content->SetAnchoredPosition(
        {0.0f, UIUtil::CanSetBannerSize() ? UIUtil::BANNER_SIZE() / 2.0f : 0.0f});
  }
  HxSDK::SDKMgr::Instance()->ShowBanner("");
}

void DailyRewardPanel::ShowAni() {
  const auto content = PopupWidgets::Node(*this, kContent);
  const auto obtain = PopupWidgets::Node(*this, kObtain);
  const auto ad = PopupWidgets::Node(*this, kAd);
  // All three start at zero scale, so the buttons stay invisible until their own step of the
  // sequence and cannot be seen at full size first.
  for (const auto& node : {content, obtain, ad}) {
    if (node) node->SetLocalScale(engine::Vector3::zero());
  }
  if (!content) return;
  const auto sequence = engine::Tweens::NewSequence();
  sequence->Append(PopupTweens::Show(*content, PanelId())).AppendInterval(0.3f);
  // A button whose root is inactive adds no step. The ad button is joined rather than appended, so
  // it grows together with the other one instead of after it, and it settles at 0.8 of full size.
  if (obtain && ActiveSelf(*this, kObtainRoot))
    sequence->Append(engine::Tweens::Scale(*obtain, 1.0f, 0.3f)->SetEase(engine::Ease::OutBack));
  if (ad && ActiveSelf(*this, kAdRoot))
    sequence->Join(engine::Tweens::Scale(*ad, 0.8f, 0.3f)->SetEase(engine::Ease::OutBack));
  sequence->SetId(PanelId());
}

void DailyRewardPanel::Update() {
  // Set again each frame, so the content moves as soon as the banner condition changes while the
  // panel is open. Any other position given to this node lasts only until the next Update.
  if (const auto content = PopupWidgets::Find<engine::RectTransform>(*this, kContent))
    content->SetAnchoredPosition({0.0f, UIUtil::CanSetBannerSize() ? kBannerLift : 0.0f});
}

void DailyRewardPanel::OnObtainRewardBtnClick() { Claim(false); }

void DailyRewardPanel::OnAdObtainRewardBtnClick() { Claim(true); }

// Checks that a day is open before asking for an ad, so a player who has already claimed gets a
// prompt instead. Nothing is marked or saved here; that waits for the reward callback.
void DailyRewardPanel::Claim(bool isDouble) {
  PopupWidgets::PlayButtonSound();
  const auto day = mediator ? mediator->PageData->EnableSignRewardDayData : nullptr;
  if (!day || !day->EnableSign) {
    engine::PanelManager::Open<PromptPopPanel>(
        engine::UILayer::PopUp,
        PromptPopPanel::OpenData::Create(Language::GetLanguage(LanguageKey::YouHaveReceived)));
    return;
  }
  // The ad can outlast the panel. The callback therefore holds a Ref and tests it, where a bare
  // this could point to a destroyed panel.
  const engine::Ref<DailyRewardPanel> self(*this);
  PopupWidgets::ShowReward(
      [self, isDouble] {
        if (self) self->OnClaimPaid(isDouble);
      },
      "DailyRewardPanel");
}

// A day is paid once, however many ads were asked for before the first one paid out.
void DailyRewardPanel::OnClaimPaid(bool isDouble) {
  if (!mediator) return;
  const std::shared_ptr<DailyRewardDayData> day = mediator->PageData->EnableSignRewardDayData;
  // Claim made this test before the ad, but another callback may have paid the day since. The
  // second one finds EnableSign false and stops here.
  if (!day || !day->EnableSign) return;
  if (isDouble) {
    engine::Log::Info("Get Self Ad Reward");
  } else {
    HxSDK::SDKMgr::Instance()->Event("DailyReward");
  }
  // Both flags change before the mediator runs, so a repeated callback cannot grant the reward
  // again.
  day->IsSigned = true;
  day->EnableSign = false;
  mediator->OnSignOption(*day, isDouble);
  // Listeners run last, when the day is marked and the mediator has handled the claim.
  RaiseSigned(day->Id);
}

void DailyRewardPanel::RaiseSigned(int id) {
  // Iterates over a copy, so a listener may add or clear entries in OnSignedListener without
  // breaking this loop.
  const std::vector<SignedListener> listeners = OnSignedListener;
  for (const SignedListener& listener : listeners) listener(id);
}

void DailyRewardPanel::OnSignedListenerOption(int) {
  PopupWidgets::SetActive(*this, kAdGrey, true);
}

void DailyRewardPanel::OpenObtainNewWeaponPanel(const RewardItemCarrier& carrier) {
  // The unlock command goes out before the pop-up is requested.
  PopupWidgets::Send(CmdEnum::UnLockWeaponByWeaponEnum, carrier.WeaponNameEnum);
  PopupWidgets::Request(kOpenGetWeaponPopPanel, ZRCommonUIData<RewardItemCarrier>::Create(carrier));
}

void DailyRewardPanel::OpenGiftBoxObtainItemsPanel(GiftBoxRewardCarrier carrier) {
  PopupWidgets::Request(kOpenGiftBoxObtainItemListPopPanel,
                        ZRCommonUIData<GiftBoxRewardCarrier>::Create(std::move(carrier)));
}

void DailyRewardPanel::OnCloseBtnClick() {
  // A second click during the closing animation would start it again and call Close twice.
  if (leaving_) return;
  leaving_ = true;
  PopupWidgets::PlayButtonSound();
  const auto content = PopupWidgets::Node(*this, kContent);
  if (!content) {
    Close();
    return;
  }
  PopupTweens::Close(*content, PanelId(), [this] { Close(); });
}

void DailyRewardPanel::OnHide() {
  if (openData_ && openData_->OnPanelHideCallBack) openData_->OnPanelHideCallBack();
  engine::Tweens::Kill(PanelId());
  HxSDK::SDKMgr::Instance()->HideBanner();
}

void DailyRewardPanel::OnClose() {
  // Without a mediator OnInit stopped early, so there is nothing registered to remove.
  if (!mediator) return;
  if (const auto app = HxFramework::MVC::HxApplicationBasse::Instance())
    app->RemoveMediator(std::string(DailyRewardPanelMediator::NAME));
}

void DailyRewardPanel::ClearUIComponents() {
  UIPanel::ClearUIComponents();
  mPrivateData.reset();
  openData_.reset();
  // The listener added in OnInit captures this, so the list must not outlive the panel's use.
  OnSignedListener.clear();
}

}  // namespace QM01
