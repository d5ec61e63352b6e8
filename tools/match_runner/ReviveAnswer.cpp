#include "ReviveAnswer.h"

#include <memory>

#include "engine/core/EngineError.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UILayer.h"
#include "framework/ViewInteractionDispacher.h"
#include "sdk/SDKMgr.h"
#include "sdk/loading/SdkLoading.h"

std::optional<ReviveAnswer::Choice> ReviveAnswer::ParseChoice(std::string_view text) {
  if (text == "take") return Choice::Take;
  if (text == "retry") return Choice::Retry;
  if (text == "refuse") return Choice::Refuse;
  return std::nullopt;
}

ReviveAnswer*& ReviveAnswer::live() {
  static ReviveAnswer* answer = nullptr;
  return answer;
}

HxSDK::IAdLayer* ReviveAnswer::LiveAds() {
  ReviveAnswer* answer = live();
  return answer && answer->ads_ ? &*answer->ads_ : nullptr;
}

void ReviveAnswer::Listen(Choice choice) {
  choice_ = choice;
  if (listening_) return;
  listening_ = true;
  ads_.emplace(choice == Choice::Retry ? 1 : 0);
  live() = this;
  HxSDK::SDKMgr::RegisterAdLayer(&ReviveAnswer::LiveAds);
  HxFramework::MVC::ViewInteractionDispacher::Instance().AddEventListener(
      kOpenResurrectionGamePanel, Listener());
}

ReviveAnswer::~ReviveAnswer() {
  if (live() == this) live() = nullptr;
}

void ReviveAnswer::OnDestroy() {
  if (!listening_) return;
  if (live() == this) {
    live() = nullptr;
    HxSDK::SDKMgr::RegisterAdLayer(nullptr);
  }
  HxFramework::MVC::ViewInteractionDispacher::Instance().RemoveEventListener(
      kOpenResurrectionGamePanel, Listener());
}

HxFramework::Handler ReviveAnswer::Listener() {
  return HxFramework::Handler::Of(this, &ReviveAnswer::OnOffer);
}

void ReviveAnswer::OnOffer(const engine::Payload& payload) {
  const auto data = std::dynamic_pointer_cast<OfferData>(
      engine::PayloadCast<std::shared_ptr<engine::PanelData>>(payload));
  if (!data) throw engine::EngineError("the revive offer came without its open data");
  ++offers_;
  // The menu's route may have opened it already; opening it again would restart its dial.
  offer_ = engine::PanelManager::Get<QM01::ContinueGameByWatchAdPanel>();
  if (!offer_ || !offer_->isShown())
    offer_ =
        engine::PanelManager::Open<QM01::ContinueGameByWatchAdPanel>(engine::UILayer::PopUp, data);
  tapAt_ = engine::Time::realtimeSinceStartup() + kReadSeconds;
  answered_ = false;
}

void ReviveAnswer::Update() {
  if (!offer_) return;
  if (answered_) {
    if (offer_->isShown()) return;
    if (offer_->isContinueGame) ++taken_;
    offer_ = {};
    return;
  }
  if (!offer_->isShown()) return;
  if (WaitingForTheAdFailedTip()) return;
  if (engine::Time::realtimeSinceStartup() < tapAt_) return;
  if (choice_ == Choice::Refuse || taken_ > 0) {
    Press("ImgBG/CloseBtn");
    answered_ = true;
    return;
  }
  Press("ImgBG/BtnWatchAD");
  // An ad that failed leaves the button as it was: the player tries again a second later.
  const auto watch = offer_->FindWidget<engine::Button>("ImgBG/BtnWatchAD");
  answered_ = !watch || !watch->IsInteractable();
  tapAt_ = engine::Time::realtimeSinceStartup() + 1.0f;
}

// A failed ad leaves the wait overlay counting to its tip; the player taps the tip away and tries
// again a second later, as a finger must, instead of pressing through the overlay.
bool ReviveAnswer::WaitingForTheAdFailedTip() {
  if (HxSDK::SdkLoading::IsHide()) return false;
  const engine::Ref<HxSDK::SdkLoading> overlay = HxSDK::SdkLoading::Instance();
  // A tap closes the overlay only once it shows the tip.
  if (overlay) overlay->ClickHide();
  tapAt_ = engine::Time::realtimeSinceStartup() + 1.0f;
  return true;
}

void ReviveAnswer::Press(std::string_view button) {
  const auto pressed = offer_->FindWidget<engine::Button>(button);
  if (pressed && pressed->IsInteractable()) pressed->onClick.Invoke();
}
