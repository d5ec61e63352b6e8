#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIPanel.h"
#include "framework/Handler.h"
#include "framework/ViewInteractionDispacher.h"
#include "menu/LoadingCarrier.h"
#include "menu/MenuFixture.h"
#include "menu/UIController.h"
#include "menu/ViewInteractionEnum.h"
#include "sdk/SDKMgr.h"
#include "support/PanelGestures.h"
#include "support/StubAdLayer.h"

// The menu with its root, as a mode entry page meets it: interstitials are held until the test
// lets them end, rewarded ads pay at once, and every loading request is kept with the scene it
// asks for.
class EntryPanelFixture : public MenuFixture {
 public:
  class HeldInterstitials : public StubAdLayer {
   public:
    // A rewarded ad is watched to the end at once.
    void ShowReward(Action reward, std::string_view, bool, std::string_view) override {
      if (reward) reward();
    }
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
    // The root only carries the scene changes here; its start-up is the boot's to test.
    menuRoot = engine::SceneObject::Create("UIController")->AddComponent<QM01::UIController>();
    menuRoot->SetEnabled(false);
    HxFramework::MVC::ViewInteractionDispacher::Instance().AddEventListener(
        static_cast<int>(QM01::ViewInteractionEnum::OpenLoadingPanel),
        HxFramework::Handler([this](const engine::Payload& p) {
          const auto* data = std::any_cast<std::shared_ptr<engine::PanelData>>(&p);
          if (const auto loading =
                  data ? std::dynamic_pointer_cast<QM01::LoadingUIData>(*data) : nullptr)
            loadedScenes.push_back(loading->Data.SceneName);
        }));
  }

  void TearDown() override {
    HxSDK::SDKMgr::RegisterAdLayer({});
    MenuFixture::TearDown();
  }

  // The path of a widget below its panel, as the gesture helper takes it.
  static std::string PathBelow(const engine::UIPanel& panel, const engine::Transform& widget) {
    std::string path;
    for (const engine::Transform* t = &widget; t && t != &panel.transform(); t = t->parent().get())
      path = t->gameObject().name + (path.empty() ? "" : "/" + path);
    return path;
  }

  // A tap a second after the last, so the click sound's repeat guard never hides one.
  void TapAt(const engine::UIPanel& panel, const std::string& path) {
    Step(60);
    PanelGestures::Tap(panel, path);
  }

  HeldInterstitials ads;
  engine::Ref<QM01::UIController> menuRoot;
  std::vector<std::string> loadedScenes;
};
