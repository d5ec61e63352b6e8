// The HUD at the end of a match: the result banner, the hand-over to the mode's result screen,
// and the in-match interstitial the match clock asks for.
#include <string>

#include "data/UIUtil.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/PanelManager.h"
#include "framework/CommandDispatcher.h"
#include "hud/GamePanel.h"
#include "hud/GameStorePanel.h"
#include "hud/SettlementRewardPanel.h"
#include "hud/SettlementTables.h"
#include "profile/CmdEnum.h"
#include "profile/GameInfoProxy.h"
#include "profile/GameMode.h"
#include "profile/PlayerModelProxy.h"
#include "sdk/SDKMgr.h"

namespace QM05 {

using engine::Ref;

namespace {

::GameMode CurMode() { return QM01::GameInfoProxy::Instance().GameMode; }

// The pause panel and the video tutorial belong to the menu; they are closed by name.
constexpr std::string_view kWindowsClosedAtTheEnd[] = {"SettingPanel", "GuidePanel"};

// If the panel cannot be opened, the result is simply not shown.
void OpenSettlement(const SettlementTables& tables) {
  const Ref<SettlementRewardPanel> panel = engine::PanelManager::Open<SettlementRewardPanel>();
  if (!panel) return;
  panel->SetData(tables.blue, tables.red, tables.winCamp, tables.playerCamp);
}

}  // namespace

// Shows the result over the HUD, which stays open; GameOver closes it later. Zombie mode has
// banners of its own, where a win shows SoliderWin and a loss ZombieWin.
void GamePanel::WinTip(bool isWin) {
  if (const Ref<HxSDK::SDKMgr> sdk = HxSDK::SDKMgr::Instance()) sdk->ShowBanner("GameOver");
  const bool zombie = CurMode() == ::GameMode::Zombie;
  Show(zombie ? (isWin ? "SoliderWin" : "ZombieWin") : (isWin ? "Win" : "Lost"), true);
  for (std::string_view window : kWindowsClosedAtTheEnd) engine::PanelManager::Close(window);
  engine::PanelManager::Close<GameStorePanel>();
  Show("GameUI", false);
}

void GamePanel::GameOver() {
  // From here on the method works with locals and singletons only, so it does not depend on the
  // closed panel's widgets.
  Close();
  const ::GameMode mode = CurMode();
  // These two modes have their own result panel and return before the roster is looked at.
  if (mode == ::GameMode::MountainSnipe || mode == ::GameMode::PVE) {
    engine::PanelManager::OpenPanel("SettlementPanel", 0, nullptr);
    return;
  }
  // Both pointers are tested before the tables are built from the roster.
  const auto& info = QM01::GameInfoProxy::Instance().PVPInfo;
  if (!info || !info->PlayerInfo) {
    engine::Log::Error("GamePanel/GameOver(): no roster to settle");
    return;
  }
  const SettlementTables tables = SettlementTables::Build(*info);
  if (tables.player->IsMvp) {
    HxFramework::MVC::CommandDispatcher::Instance().Dispatch(
        static_cast<int>(QM01::CmdEnum::PVPMapObtainMVP),
        QM01::PlayerModelProxy::Instance().PlayerModel().CurPVPMapId());
  }
  // The result opens at once when there is no SDK or the configuration reads "3"; otherwise it
  // waits for the interstitial's callback.
  const Ref<HxSDK::SDKMgr> sdk = HxSDK::SDKMgr::Instance();
  if (UIUtil::GetABConfigs() == "3" || !sdk) {
    OpenSettlement(tables);
    return;
  }
  const HxSDK::Ad::InterstitialPos placement = SettlementRewardPanel::InterstitialPosFor(mode);
  // The callback holds its own copy of the tables, because it may run after this method has
  // returned.
  sdk->ShowInterstitial(
      engine::EnumNames<HxSDK::Ad::InterstitialPos>::Name(placement),
      [tables] { OpenSettlement(tables); }, true, 1.0f);
}

void GamePanel::LoadingAd() {
  if (HxSDK::SDKMgr::IsRemoveAds()) return;
  // The panel is passed as a parameter and not captured: a coroutine copies its parameters into
  // its frame, while captures would die with the temporary lambda at the end of this statement.
  StartSequence([](Ref<GamePanel> self) -> engine::Sequence {
    self->Show("ImgLoadingAd", true);
    // The wait runs on real time, so a stopped game clock does not hold it up. The panel may close
    // meanwhile, hence the test that follows.
    co_await engine::WaitRealSeconds(1.0f);
    if (!self) co_return;
    const Ref<HxSDK::SDKMgr> sdk = HxSDK::SDKMgr::Instance();
    // Used both as the interstitial's callback and directly when there is no SDK, so the notice
    // does not stay up.
    const auto hide = [self] {
      if (self) self->Show("ImgLoadingAd", false);
    };
    if (!sdk) {
      hide();
      co_return;
    }
    sdk->ShowInterstitial("GamePanel", hide, true, 1.0f);
  }(Ref<GamePanel>(*this)));
}

}  // namespace QM05
