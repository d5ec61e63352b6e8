#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Runtime.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UILayer.h"
#include "hud/HudMenuLink.h"
#include "menu/MenuFixture.h"
#include "menu/RewardFixture.h"
#include "modes/PVPSettleMentPanel.h"
#include "modes/PvpSettleMentAllPlayerInfo.h"
#include "modes/PvpSettleMentPlayerInfo.h"
#include "profile/GameInfoProxy.h"
#include "profile/PVPInfoModel.h"
#include "sdk/SDKMgr.h"

// A finished camp match's roster and the scoreboards opened straight onto it, as an opener would
// right after the match. Menu commands and panel requests are recorded (MenuFixture); rewarded
// ads wait for the test to pay them; the return to the menu is recorded by the HUD's link.
class ScoreboardFixture : public MenuFixture {
 public:
  // Kills and deaths of one participant.
  struct Score {
    int kills;
    int deaths;
  };
  // The player's camp and score, then the bots of the blue and the red camp in roster order.
  struct Match {
    PVPCamp playerCamp;
    Score player;
    std::vector<Score> blue;
    std::vector<Score> red;
  };

  // Townlet: entry fee 100, 20 cups a win, 10 a loss.
  static constexpr int kTownlet = 2;
  // The cover fades for 0.3 s, then the camps slide in for 0.8 s before the countdown starts.
  static constexpr float kUntilCountdown = 1.2f;

  void SetUp() override {
    MenuFixture::SetUp();
    HxSDK::SDKMgr::RegisterAdLayer([this] { return &ads; });
    player().SetCurPVPMapId(kTownlet);
    player().SetCurCoin(1000);
    player().SetCurCup(100);
  }

  void TearDown() override {
    HxSDK::SDKMgr::RegisterAdLayer(nullptr);
    MenuFixture::TearDown();
  }

  // The roster as the match left it; the bots' lists must fill five places a side.
  static void Finish(::GameMode mode, const Match& match) {
    QM01::GameInfoProxy::Instance().GameMode = mode;
    QM01::PVPInfoModel::SetCurPvpCamp(match.playerCamp);
    auto info = std::make_shared<QM01::PVPInfoModel>();
    info->CreateCamp(5);
    info->PlayerInfo->SetKillNumber(match.player.kills);
    info->PlayerInfo->SetDieNumber(match.player.deaths);
    const auto fill = [](const auto& bots, const std::vector<Score>& scores) {
      ASSERT_EQ(bots.size(), scores.size()) << "a camp has five places";
      for (std::size_t i = 0; i < bots.size(); ++i) {
        bots[i]->SetKillNumber(scores[i].kills);
        bots[i]->SetDieNumber(scores[i].deaths);
      }
    };
    fill(info->BlueCampAIList, match.blue);
    fill(info->RedCampAIList, match.red);
    QM01::GameInfoProxy::Instance().PVPInfo = info;
  }

  template <class P>
  engine::Ref<P> Open() {
    const engine::Ref<P> panel = engine::PanelManager::Open<P>(engine::UILayer::Common);
    EXPECT_TRUE(panel) << "no " << P::Name;
    return panel;
  }

  void Seconds(float seconds) {
    Step(static_cast<int>(seconds / engine::Runtime::frameTime() + 0.5f));
  }

  static std::string Text(const WidgetIndex& widgets, std::string_view name) {
    return MenuFixture::TextOf(widgets, name);
  }

  // A tap on a widget of one of the panel's views, without MenuFixture's second of waiting.
  static void TapNow(const engine::UIPanel& panel, const WidgetIndex& widgets,
                     std::string_view name) {
    PanelGestures::Tap(panel, PathOf(panel, widgets, name));
  }

  // A tap on any widget below the panel.
  static void TapOn(const engine::UIPanel& panel, const engine::Component& widget) {
    std::string path;
    for (engine::Ref<engine::Transform> t(widget.transform()); t && t.get() != &panel.transform();
         t = t->parent())
      path = t->gameObject().name + (path.empty() ? "" : "/" + path);
    PanelGestures::Tap(panel, path);
  }

  static const QM05::HudMenuLink::Record& menuLink() {
    return QM05::HudMenuLink::Current().record();
  }

  ScriptedRewardAds ads;
};
