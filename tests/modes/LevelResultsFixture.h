#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Runtime.h"
#include "engine/ui/PanelManager.h"
#include "framework/CommandDispatcher.h"
#include "hud/HudMenuLink.h"
#include "menu/MenuFixture.h"
#include "menu/PopUpFixture.h"
#include "modes/SettlementPanel.h"
#include "profile/CmdEnum.h"
#include "profile/GameInfoProxy.h"
#include "profile/MountainSnipeChapterProxy.h"
#include "profile/PVELevelProxy.h"
#include "sdk/SDKMgr.h"

// The level results as the HUD leaves them: a finished PVE or mountain-snipe match record, the
// menu's commands and coin fly, rewarded ads the test pays out, interstitials that end at once,
// and a way back to the menu that waits until the test lets the menu scene arrive.
class LevelResultsFixture : public MenuFixture {
 public:
  // Every interstitial is asked for and ends at once.
  class Ads : public ScriptedAdLayer {
   public:
    bool HasInterstitialManager() const override { return true; }
    void ShowInterstitial(std::string_view adPos, Action next, bool, float) override {
      calls.push_back("ShowInterstitial:" + std::string(adPos));
      if (next) next();
    }
  };

  class MenuReturn : public QM05::HudMenuLink {
   public:
    void LoadUIScene(std::function<void()> loaded) override {
      ++loads;
      pending.push_back(std::move(loaded));
    }
    int loads = 0;
    std::vector<std::function<void()>> pending;
  };

  void SetUp() override {
    MenuFixture::SetUp();
    HxSDK::SDKMgr::RegisterAdLayer([this] { return &ads; });
    previousLink_ = &QM05::HudMenuLink::Current();
    QM05::HudMenuLink::Install(link);
  }

  void TearDown() override {
    QM05::HudMenuLink::Install(*previousLink_);
    HxSDK::SDKMgr::RegisterAdLayer(nullptr);
    MenuFixture::TearDown();
  }

  struct Finished {
    bool cleared = true;
    int kills = 0;
    int headKills = 0;
    int seconds = 30;
  };

  // The PVE level's match as the menu set it up and the match filled it.
  void FinishPve(int level, Finished match) {
    player().SetCurPVELevelId(level);
    QM01::GameInfoProxy::Instance().GameMode = ::GameMode::PVE;
    Send(QM01::CmdEnum::GameInfoGameModeToPVEAndCreatePVE);
    Fill(*QM01::GameInfoProxy::Instance().PVEInfo, match);
  }
  // The chosen chapter's match likewise.
  void FinishChapter(Finished match) {
    QM01::GameInfoProxy::Instance().GameMode = ::GameMode::MountainSnipe;
    Send(QM01::CmdEnum::GameInfoGameModeToMountainSnipe);
    Fill(*QM01::GameInfoProxy::Instance().MountainSnipeInfo, match);
  }

  // The results as the HUD opens them at the match end.
  engine::Ref<QM01::SettlementPanel> OpenResults() {
    engine::PanelManager::OpenPanel("SettlementPanel", 0, nullptr);
    return engine::PanelManager::Get<QM01::SettlementPanel>();
  }

  // The menu scene is up: the held callbacks run, then the home page and the menu bar open.
  void ArriveInMenu() {
    const auto held = std::exchange(link.pending, {});
    for (const auto& loaded : held)
      if (loaded) loaded();
    OpenMenu();
  }

  void Seconds(float seconds) {
    Step(static_cast<int>(seconds / engine::Runtime::frameTime() + 0.5f));
  }

  // A tap on the results' widget, a second after the last so the click sound never hides it.
  void TapResult(const QM01::SettlementPanel& panel, std::string_view widget) {
    PanelGestures::Tap(panel, PathOf(panel, panel.widgets(), widget));
  }

  static QM01::PVELevelModel& Level(int id) {
    return *QM01::PVELevelProxy::Instance().LeveList().at(static_cast<std::size_t>(id - 1));
  }
  static QM01::MountainSnipeChapterModel& Chapter() {
    return QM01::MountainSnipeChapterProxy::Instance().GetLastChapter();
  }

  static void Send(QM01::CmdEnum command) {
    HxFramework::MVC::CommandDispatcher::Instance().Dispatch(static_cast<int>(command));
  }

  Ads ads;
  MenuReturn link;

 private:
  static void Fill(QM01::PVEInfoModel& record, const Finished& match) {
    record.IsClearance = match.cleared;
    record.KillNumber = match.kills;
    record.HeadKillNumber = match.headKills;
    record.ClearanceTime = match.seconds;
  }

  QM05::HudMenuLink* previousLink_ = nullptr;
};
