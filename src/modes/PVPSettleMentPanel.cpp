#include "modes/PVPSettleMentPanel.h"

#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/TweenSequence.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILayer.h"
#include "framework/mvc/HxApplicationBasse.h"
#include "framework/ui/ZRCommonUIData.h"
#include "hud/HudMenuLink.h"
#include "hud/SettlementRewardPanel.h"
#include "menu/InsertAdPanel.h"
#include "menu/PanelProtocol.h"
#include "menu/PopupWidgets.h"
#include "modes/PVPSettleMentPanelMediator.h"
#include "modes/PvpSettleMentAllPlayerInfo.h"
#include "modes/PvpSettleMentPlayerInfo.h"
#include "profile/CmdEnum.h"
#include "sdk/SDKMgr.h"

ENGINE_COMPONENT(QM01::PVPSettleMentPanel)

namespace QM01 {

namespace {

constexpr float kPageGap = 0.3f;

void SetActive(const engine::Component* view, bool active) {
  if (view) view->gameObject().SetActive(active);
}

}  // namespace

std::shared_ptr<engine::PanelData> PVPSettleMentPanel::OwnData(
    const std::shared_ptr<engine::PanelData>& uiData) const {
  return PanelProtocol::OwnData<PVPSettleMentPanelData>(uiData);
}

std::shared_ptr<PVPSettleMentPanelMediator> PVPSettleMentPanel::MakeMediator() {
  return std::make_shared<PVPSettleMentPanelMediator>(engine::Ref<engine::Component>(*this));
}

void PVPSettleMentPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  mPrivateData = OwnData(uiData);
  SetData(mPrivateData);
  mediator = MakeMediator();
  if (const auto app = HxFramework::MVC::HxApplicationBasse::Instance()) {
    app->RegisterMediator(mediator);
  } else {
    mediator->Init();
  }
  PlayerInfoRoot = gameObject().GetComponentInChildren<PvpSettleMentPlayerInfo>(true);
  AllPlayerInfoRoot = gameObject().GetComponentInChildren<PvpSettleMentAllPlayerInfo>(true);
  if (PlayerInfoRoot) PlayerInfoRoot->InitUI(*this, PageData().PlayerPVPData);
  if (AllPlayerInfoRoot) AllPlayerInfoRoot->InitUI(*this, PageData());
  SetActive(PlayerInfoRoot.get(), false);
  SetActive(AllPlayerInfoRoot.get(), false);
}

void PVPSettleMentPanel::OnShow() {
  const engine::Ref<PVPSettleMentPanel> self(*this);
  const auto next = [self] {
    if (!self) return;
    engine::PanelManager::Open<InsertAdPanel>(engine::UILayer::PopUp,
                                              ZRCommonUIData<>::Create([self] {
                                                if (self) self->ShowScoreboard();
                                              }));
  };
  if (const auto sdk = HxSDK::SDKMgr::Instance()) {
    sdk->ShowInterstitial(AdPlacement(), next, false, 0.0f);
  } else {
    next();
  }
  OnShowStarted();
}

// The first team result after the first-play mode marks the guide as done.
void PVPSettleMentPanel::OnShowStarted() {
  engine::KeyValueStore& store = engine::KeyValueStore::Current();
  if (store.GetInt("NewFirstPlayMode", -1) == 1 && !store.HasKey("GuideOver"))
    store.SetString("GuideOver", "");
}

void PVPSettleMentPanel::ShowScoreboard() {
  if (!AllPlayerInfoRoot) return;
  auto sequence = engine::Tweens::NewSequence();
  sequence->SetId(kTweenTag);
  AllPlayerInfoRoot->ShowAni(sequence);
}

void PVPSettleMentPanel::OnHide() { engine::Tweens::Kill(kTweenTag); }

void PVPSettleMentPanel::OnClose() {
  if (!mediator) return;
  if (const auto app = HxFramework::MVC::HxApplicationBasse::Instance())
    app->RemoveMediator(mediator->MediatorName());
}

void PVPSettleMentPanel::ClearUIComponents() {
  PlayerInfoRoot = {};
  AllPlayerInfoRoot = {};
  UIPanel::ClearUIComponents();
}

PVPSettleMentPageData& PVPSettleMentPanel::PageData() const { return mediator->PageData; }

int PVPSettleMentPanel::MatchCoins() const {
  const auto& player = PageData().PlayerPVPData;
  return player ? player->GetCoinNumber : 0;
}

void PVPSettleMentPanel::CreditMatchCoins() {
  const auto& settled = mediator->Settled();
  if (!settled || settled->coinsCredited) return;
  settled->coinsCredited = true;
  PopupWidgets::Send(CmdEnum::PlayerObtainCoin, MatchCoins());
}

bool PVPSettleMentPanel::CreditTripledCoins() {
  const auto& settled = mediator->Settled();
  if (!settled || settled->extraCredited) return false;
  settled->extraCredited = true;
  PopupWidgets::Send(CmdEnum::PlayerObtainCoin, 2 * MatchCoins());
  return true;
}

void PVPSettleMentPanel::CreditCoins(const WidgetIndex& page, int coins) {
  if (coins < 1) return;
  PopupWidgets::CreditCoins(page, PageData().CurCoinCnt + CreditedCoins(), coins);
  offerCoins_ += coins;
}

int PVPSettleMentPanel::CreditedCoins() const {
  const auto& settled = mediator->Settled();
  if (!settled) return offerCoins_;
  return (settled->coinsCredited ? MatchCoins() : 0) +
         (settled->extraCredited ? 2 * MatchCoins() : 0) + offerCoins_;
}

void PVPSettleMentPanel::AllPlayerViewContinueOption() {
  if (!AllPlayerInfoRoot || !PlayerInfoRoot || AllPlayerInfoRoot->IsContinuing()) return;
  AllPlayerInfoRoot->StopGiveLikePlayerAni();
  auto sequence = engine::Tweens::NewSequence();
  sequence->SetId(kTweenTag);
  AllPlayerInfoRoot->HideAni(sequence);
  const engine::Ref<PVPSettleMentPanel> self(*this);
  sequence->AppendCallback([self] {
    if (!self) return;
    SetActive(self->AllPlayerInfoRoot.get(), false);
    SetActive(self->PlayerInfoRoot.get(), true);
  });
  sequence->AppendInterval(kPageGap);
  PlayerInfoRoot->ShowAni(sequence);
}

void PVPSettleMentPanel::PlayerInfoViewOnContinueOption() { HandOver(); }

void PVPSettleMentPanel::HandOver() {
  if (handedOver_) return;
  handedOver_ = true;
  const auto& settled = mediator->Settled();
  if (settled && settled->handedOver) {
    ReturnToMenu();
    return;
  }
  if (settled) settled->handedOver = true;
  const PVPSettleMentPageData& page = PageData();
  if (page.PlayerPVPData) {
    const PVPCamp playerCamp = page.PlayerPVPData->Camp;
    const PVPCamp other = playerCamp == PVPCamp::BLUE ? PVPCamp::RED : PVPCamp::BLUE;
    if (const auto settlement =
            engine::PanelManager::Open<QM05::SettlementRewardPanel>(engine::UILayer::Common))
      settlement->SetData(page.AIBlueCampPVPDataList, page.AIRedCampPVPDataList,
                          page.PlayerPVPData->IsWin ? playerCamp : other, playerCamp);
  }
  Close();
}

void PVPSettleMentPanel::ReturnToMenu() {
  Close();
  QM05::HudMenuLink::Current().LoadUIScene({});
}

}  // namespace QM01
