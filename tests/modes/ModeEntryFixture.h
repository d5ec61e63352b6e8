#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UILayer.h"
#include "hud/CampSelectPanel.h"
#include "menu/MenuFixture.h"
#include "modes/VORXPanel.h"
#include "profile/GameInfoProxy.h"
#include "profile/GameMode.h"
#include "sdk/SDKMgr.h"
#include "support/PanelGestures.h"
#include "support/StubAdLayer.h"

// The menu with an ad layer that holds each interstitial until the test lets it end, and the
// steps into a camp match from the map carousel.
class ModeEntryFixture : public MenuFixture {
 public:
  class HeldAds : public StubAdLayer {
   public:
    void ShowReward(Action, std::string_view, bool, std::string_view) override {}
    bool HasInterstitialManager() const override { return true; }
    void ShowInterstitial(std::string_view adPos, Action next, bool, float) override {
      positions.emplace_back(adPos);
      held = std::move(next);
    }
    std::vector<std::string> positions;
    Action held;
  };

  void SetUp() override {
    MenuFixture::SetUp();
    HxSDK::SDKMgr::RegisterAdLayer([this] { return &ads; });
    HxSDK::SDKMgr::Instance();
  }
  void TearDown() override {
    HxSDK::SDKMgr::RegisterAdLayer({});
    MenuFixture::TearDown();
  }

  // The carousel as the home page's mode button opens it.
  engine::Ref<QM01::VORXPanel> OpenCarousel(::GameMode mode) {
    QM01::GameInfoProxy::Instance().GameMode = mode;
    carousel = engine::PanelManager::Open<QM01::VORXPanel>(engine::UILayer::Common);
    Step(40);
    return carousel;
  }

  // Drags the carousel by whole cards from the centred one to the card at `index`, holds the
  // finger still, lets go and lets the snap end.
  void Centre(int index) {
    const float card = carousel->UIMapSize.x + carousel->HorBtnGrid->spacing;
    const float by = -card * static_cast<float>(index - carousel->SelectedIndex);
    engine::Vector2 at = PanelGestures::Centre(*carousel, "Bg/SvMap");
    Touch(engine::TouchPhase::Began, at, {});
    constexpr int kSteps = 20;
    const engine::Vector2 step{by / kSteps, 0.0f};
    for (int i = 0; i < kSteps; ++i) {
      at = at + step;
      Touch(engine::TouchPhase::Moved, at, step);
    }
    for (int i = 0; i < 5; ++i) Touch(engine::TouchPhase::Stationary, at, {});
    Touch(engine::TouchPhase::Ended, at, {});
    Step(60);
  }

  // Play, then the camp panel's start button when it opens.
  void PlayAndChooseCamp() {
    Step(60);
    PanelGestures::Tap(*carousel, "Bg/BtnStart");
    const auto camps = engine::PanelManager::Get<QM05::CampSelectPanel>();
    if (!camps) return;
    Step(30);
    PanelGestures::Tap(*camps, "Root/ImgBg/BtnStart");
  }

  HeldAds ads;
  engine::Ref<QM01::VORXPanel> carousel;

 private:
  static void Touch(engine::TouchPhase phase, engine::Vector2 at, engine::Vector2 delta) {
    engine::Input::Feed({{engine::Touch{0, phase, at, delta}}, {}, {}, {}, {}});
    engine::Runtime::Run(1);
  }
};
