/*
 * Runs a match result from the opening ad to the hand-over of both camps. Showing leads through an
 * interstitial and InsertAdPanel to the scoreboard, then to the player's page, and HandOver passes
 * the result on and closes. Payment and hand-over flags sit in the mediator's settled record, so
 * they hold for the match rather than for one panel, while offer coins are counted in the panel
 * itself. Delayed callbacks hold a Ref and test it, because the panel may be gone when they run.
 * InitBoard must run first, as most methods read the mediator unchecked.
 */
#include "modes/PVPSettleMentBoard.h"

#include <utility>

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
#include "menu/PopupWidgets.h"
#include "modes/PVPSettleMentPanelMediator.h"
#include "modes/PvpSettleMentAllPlayerInfo.h"
#include "modes/PvpSettleMentPlayerInfo.h"
#include "profile/CmdEnum.h"
#include "sdk/SDKMgr.h"

namespace QM01 {

namespace {

constexpr float kPageGap = 0.3f;

void SetActive(const engine::Component* view, bool active) {
  if (view) view->gameObject().SetActive(active);
}

}  // namespace

void PVPSettleMentBoard::InitBoard() {
  // The mediator has to be made and then registered or initialised before the pages are bound,
  // because both take their data from PageData().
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

void PVPSettleMentBoard::OnShow() {
  const engine::Ref<PVPSettleMentBoard> self(*this);
  // Opens InsertAdPanel, whose own callback starts the scoreboard. It is given to the interstitial
  // when there is an SDK and called directly otherwise, so the result still appears without ads.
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
void PVPSettleMentBoard::OnShowStarted() {
  engine::KeyValueStore& store = engine::KeyValueStore::Current();
  // A missing NewFirstPlayMode reads as -1 and fails the test. Once GuideOver exists, nothing is
  // written again.
  if (store.GetInt("NewFirstPlayMode", -1) == 1 && !store.HasKey("GuideOver"))
    store.SetString("GuideOver", "");
}

void PVPSettleMentBoard::ShowScoreboard() {
  if (!AllPlayerInfoRoot) return;
  auto sequence = engine::Tweens::NewSequence();
  sequence->SetId(kTweenTag);
  AllPlayerInfoRoot->ShowAni(sequence);
}

void PVPSettleMentBoard::OnHide() { engine::Tweens::Kill(kTweenTag); }

void PVPSettleMentBoard::OnClose() {
  if (!mediator) return;
  if (const auto app = HxFramework::MVC::HxApplicationBasse::Instance())
    app->RemoveMediator(mediator->MediatorName());
}

void PVPSettleMentBoard::ClearUIComponents() {
  PlayerInfoRoot = {};
  AllPlayerInfoRoot = {};
  UIPanel::ClearUIComponents();
}

PVPSettleMentPageData& PVPSettleMentBoard::PageData() const { return mediator->PageData; }

int PVPSettleMentBoard::MatchCoins() const {
  const auto& player = PageData().PlayerPVPData;
  return player ? player->GetCoinNumber : 0;
}

void PVPSettleMentBoard::CreditMatchCoins() {
  const auto& settled = mediator->Settled();
  if (!settled || settled->coinsCredited) return;
  // Marked before the command is sent, so a repeated call finds the flag set and pays nothing.
  // Without a settled record no coins are sent.
  settled->coinsCredited = true;
  PopupWidgets::Send(CmdEnum::PlayerObtainCoin, MatchCoins());
}

bool PVPSettleMentBoard::CreditTripledCoins() {
  const auto& settled = mediator->Settled();
  if (!settled || settled->extraCredited) return false;
  settled->extraCredited = true;
  // Only the difference is paid: with 50 match coins, CreditMatchCoins sends 50 and this sends
  // 100, which makes 150.
  PopupWidgets::Send(CmdEnum::PlayerObtainCoin, 2 * MatchCoins());
  return true;
}

void PVPSettleMentBoard::CreditCoins(const WidgetIndex& page, int coins) {
  if (coins < 1) return;
  // The start value is worked out before offerCoins_ grows. With 1000 coins on the page, 50 match
  // coins credited and no tripling, an offer of 20 starts from 1050 and the next one from 1070.
  PopupWidgets::CreditCoins(page, PageData().CurCoinCnt + CreditedCoins(), coins);
  offerCoins_ += coins;
}

int PVPSettleMentBoard::CreditedCoins() const {
  const auto& settled = mediator->Settled();
  if (!settled) return offerCoins_;
  return (settled->coinsCredited ? MatchCoins() : 0) +
         (settled->extraCredited ? 2 * MatchCoins() : 0) + offerCoins_;
}

void PVPSettleMentBoard::AllPlayerViewContinueOption() {
  // IsContinuing turns away a repeated continue, which would otherwise build a second page switch
  // over the first.
  if (!AllPlayerInfoRoot || !PlayerInfoRoot || AllPlayerInfoRoot->IsContinuing()) return;
  AllPlayerInfoRoot->StopGiveLikePlayerAni();
  auto sequence = engine::Tweens::NewSequence();
  sequence->SetId(kTweenTag);
  AllPlayerInfoRoot->HideAni(sequence);
  const engine::Ref<PVPSettleMentBoard> self(*this);
  // The pages are swapped inside the sequence, after the scoreboard's hiding moves have been
  // added; swapping at once would cut them off. A gap of 0.3 seconds follows before the player
  // page's moves.
  sequence->AppendCallback([self] {
    if (!self) return;
    SetActive(self->AllPlayerInfoRoot.get(), false);
    SetActive(self->PlayerInfoRoot.get(), true);
  });
  sequence->AppendInterval(kPageGap);
  PlayerInfoRoot->ShowAni(sequence);
}

void PVPSettleMentBoard::PlayerInfoViewOnContinueOption() { HandOver(); }

void PVPSettleMentBoard::HandOver() {
  // Two guards with different reach: handedOver_ stops a second call on this panel, while the
  // settled record's flag catches a new panel for the same match and sends it to the menu.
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
    // The settlement panel wants the winning camp, but the row only says whether the player won. A
    // BLUE player who lost therefore gives RED as winner and BLUE as the player's camp.
    const PVPCamp other = playerCamp == PVPCamp::BLUE ? PVPCamp::RED : PVPCamp::BLUE;
    if (const auto settlement =
            engine::PanelManager::Open<QM05::SettlementRewardPanel>(engine::UILayer::Common))
      settlement->SetData(page.AIBlueCampPVPDataList, page.AIRedCampPVPDataList,
                          page.PlayerPVPData->IsWin ? playerCamp : other, playerCamp);
  }
  Close();
}

void PVPSettleMentBoard::ReturnToMenu() {
  Close();
  QM05::HudMenuLink::Current().LoadUIScene({});
}

}  // namespace QM01
