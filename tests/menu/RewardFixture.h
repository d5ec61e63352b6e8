#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/LogSink.h"
#include "engine/core/Payload.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UILayer.h"
#include "framework/CommandDispatcher.h"
#include "framework/Handler.h"
#include "framework/ViewInteractionDispacher.h"
#include "profile/PropEnum.h"
#include "profile/RewardItemCarrier.h"
#include "support/MenuScreenTest.h"
#include "support/PanelGestures.h"
#include "support/StubAdLayer.h"

// A coin prize as the reward tables hand them out.
inline QM01::RewardItemCarrier Gold(int count) {
  QM01::RewardItemCarrier gold;
  gold.PropType = PropEnum::Gold;
  gold.RewardCnt = count;
  gold.DisplayName = "Gold";
  gold.SpritePath = "Props/Gold";
  return gold;
}

// Rewarded ads that wait for the test: each request is held until the test pays it out or
// lets it fail. Nothing else is offered, so banners and interstitials go past.
class ScriptedRewardAds : public StubAdLayer {
 public:
  // Interstitials never end here.
  void ShowInterstitial(std::string_view, Action, bool, float) override {}
  void ShowReward(Action reward, std::string_view adPos, bool, std::string_view failText) override {
    asked.emplace_back(adPos);
    failTexts.emplace_back(failText);
    pending = std::move(reward);
  }

  // The ad asked for last ends watched to the end.
  void Pay() {
    ASSERT_TRUE(pending) << "no rewarded ad is waiting";
    std::exchange(pending, nullptr)();
  }
  // The ad asked for last fails or is skipped: it pays nothing.
  void Fail() { pending = nullptr; }

  std::vector<std::string> asked;
  std::vector<std::string> failTexts;
  Action pending;
};

// The menu's pop-ups on a 1280x720 screen, with the commands the MVC root builds, rewarded ads the
// test pays out, and the panel-opening requests of the reward pop-ups routed to their panels as the
// menu root routes them. Every command id the test names is recorded with its payload.
class RewardFixture : public MenuScreenTest {
 public:
  struct Sent {
    int command;
    engine::Payload payload;
  };

  void SetUp() override {
    MenuScreenTest::SetUp();
    UseAds(ads);
  }

  // Every widget a pop-up reached for in the test was in its layout.
  void TearDown() override {
    for (const engine::LogLine& line : log().lines())
      EXPECT_EQ(line.text.find(" has no widget "), std::string::npos) << line.text;
    MenuScreenTest::TearDown();
  }

  // Records every later dispatch of the command, beside its own handler.
  void Record(int command) {
    HxFramework::MVC::CommandDispatcher::Instance().AddEventListener(
        command, HxFramework::Handler([this, command](const engine::Payload& p) {
          sent.push_back({command, p});
        }));
  }
  int SentCount(int command) const {
    int count = 0;
    for (const Sent& s : sent) count += s.command == command;
    return count;
  }

  // Frames covering `seconds` of real time.
  void StepSeconds(float seconds) {
    Step(static_cast<int>(std::ceil(seconds / engine::Runtime::frameTime() - 1e-3f)));
  }

  static void Tap(const engine::UIPanel& panel, std::string_view path) {
    PanelGestures::Tap(panel, path);
  }

  ScriptedRewardAds ads;
  std::vector<Sent> sent;
};
