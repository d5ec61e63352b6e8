#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "HudFeed.h"
#include "LevelPilot.h"
#include "MenuEntryFixture.h"
#include "ReviveAnswer.h"
#include "RunnerHud.h"
#include "TouchControls.h"
#include "engine/core/Time.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PanelManager.h"
#include "hud/GamePanel.h"
#include "menu/HomePanel.h"
#include "modes/SettlementPanel.h"
#include "profile/PlayerModelProxy.h"
#include "sdk/SDKMgr.h"
#include "support/StubAdLayer.h"

// Rewarded ads that wait for the test to pay them, noting where each was asked for.
class HeldRewardAds : public StubAdLayer {
 public:
  void ShowReward(Action reward, std::string_view adPos, bool, std::string_view) override {
    asked.emplace_back(adPos);
    pending = std::move(reward);
  }
  void Pay() {
    if (const Action reward = std::exchange(pending, {})) reward();
  }

  std::vector<std::string> asked;
  Action pending;
};

// A level mode entered from its page in the menu, played to its end by the runner's level pilot
// on the HUD's touch controls, then its results panel and the way back to the home page.
class MenuEnteredLevelFixture : public MenuEntryFixture<HeldRewardAds> {
 protected:
  void SetUp() override {
    MenuEntryFixture::SetUp();
    const auto reader = engine::SceneObject::Create("RunnerHud");
    engine::DontDestroyOnLoad(reader);
    reader->AddComponent<ReviveAnswer>()->Listen(ReviveAnswer::Choice::Take);
    runnerHud = reader->AddComponent<RunnerHud>();
    feed.emplace(player().CurName());
  }

  // Steps until `done` holds, for at most `seconds` of frames; whether it did.
  bool StepUntil(const std::function<bool()>& done, float seconds) {
    for (int frame = 0; frame < Frames(seconds); ++frame) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  static int Frames(float seconds) {
    return static_cast<int>(seconds / engine::Runtime::frameTime() + 0.5f);
  }

  // Whether the map's scene came up under the HUD after a tap on a page's play button.
  bool MatchLoads(const std::string& map) {
    return StepUntil(
        [&] {
          return engine::SceneManager::GetActiveScene().name == map &&
                 engine::PanelManager::IsOpen<QM05::GamePanel>();
        },
        30.0f);
  }

  // Plays the match with the level pilot until it settles; whether it was won. On a chapter
  // the player keeps to its vantage point.
  bool PilotWins(bool onVantagePoint) {
    TouchControls touches(engine::PanelManager::Get<QM05::GamePanel>());
    LevelPilot pilot(LevelPilot::Plan::Fight, onVantagePoint);
    pilot.SetControls(touches);
    const float start = engine::Time::time();
    while (!feed->settled && engine::Time::time() - start < 300.0f) {
      pilot.Step(*feed, *runnerHud);
      touches.Flush();
      Step();
    }
    EXPECT_TRUE(feed->settled) << "the match never ended";
    return feed->settled && feed->isWin.value_or(false);
  }

  // The results panel once the HUD has made way for it; the revive offers' ad layer gives
  // way to the test's, whose rewarded ads the test pays.
  engine::Ref<QM01::SettlementPanel> Results() {
    HxSDK::SDKMgr::RegisterAdLayer([this] { return &ads; });
    StepUntil([] { return engine::PanelManager::IsOpen<QM01::SettlementPanel>(); }, 10.0f);
    EXPECT_FALSE(engine::PanelManager::IsOpen<QM05::GamePanel>());
    return engine::PanelManager::Get<QM01::SettlementPanel>();
  }

  bool BackOnTheHomePage() {
    return StepUntil(
        [] {
          return engine::SceneManager::GetActiveScene().name == "UIScene" &&
                 engine::PanelManager::IsOpen<QM01::HomePanel>();
        },
        30.0f);
  }

  static QM01::PlayerModel& player() { return QM01::PlayerModelProxy::Instance().PlayerModel(); }

  engine::Ref<RunnerHud> runnerHud;
  // Made after the runtime is clean: it listens on the view dispatcher.
  std::optional<HudFeed> feed;
};
