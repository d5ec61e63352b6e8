#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIPanel.h"
#include "support/MenuScreenTest.h"
#include "support/PanelGestures.h"
#include "support/StubAdLayer.h"

// An ad layer whose rewarded ads wait for the test to pay them out.
class ScriptedAdLayer : public StubAdLayer {
 public:
  std::vector<std::string> calls;
  std::vector<Action> pendingRewards;

  void PayOut(std::size_t index = 0) { pendingRewards.at(index)(); }

  bool HasBannerManager(BannerKind) const override { return true; }
  void ShowBanner(BannerKind, std::string_view) override { calls.push_back("ShowBanner"); }
  void HideBanner(BannerKind) override { calls.push_back("HideBanner"); }
  bool AnyBannerUnitLoaded(BannerKind) override { return true; }
  void ShowReward(Action reward, std::string_view adPos, bool, std::string_view) override {
    calls.push_back("ShowReward:" + std::string(adPos));
    pendingRewards.push_back(std::move(reward));
  }
};

// The menu's pop-ups on a 1280x720 screen, with the MVC root (which builds the real commands) and
// an ad layer the test scripts.
class PopUpFixture : public MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    UseAds(ads);
  }

  void StepSeconds(float seconds) {
    Step(static_cast<int>(seconds / engine::Runtime::frameTime() + 0.5f));
  }

  // A tap on the centre of any widget on the screen, one frame down and one up.
  static void TapOn(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    const engine::Vector2 at{(corners[0].x + corners[2].x) / 2.0f,
                             (corners[0].y + corners[2].y) / 2.0f};
    for (const auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
      engine::Input::Feed({{engine::Touch{0, phase, at, {}}}, {}, {}, {}, {}});
      engine::Runtime::Run(1);
    }
  }

  static bool Active(const engine::UIPanel& panel, std::string_view path) {
    const auto t = panel.transform().Find(path);
    return t && t->gameObject().activeInHierarchy();
  }

  ScriptedAdLayer ads;
};
