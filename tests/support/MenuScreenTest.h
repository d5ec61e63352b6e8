#pragma once
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "framework/mvc/HxMVCApplication.h"
#include "sdk/IAdLayer.h"
#include "sdk/SDKMgr.h"
#include "support/GameTest.h"

// The menu's pages on a phone's 1280x720 screen, with the MVC root (which builds the real
// commands and routes). A test that shows ads hands its layer to UseAds in its set-up.
class MenuScreenTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::Screen::SetResolution(1280, 720);
    engine::Screen::SetSafeArea({0, 0, 1280, 720});
    engine::SceneObject::Create("HxMVCApplication")
        ->AddComponent<HxFramework::MVC::HxMVCApplication>();
  }

  // The ad layer stays registered past the runtime's reset, so it goes here whoever set it.
  void TearDown() override {
    HxSDK::SDKMgr::RegisterAdLayer(nullptr);
    GameTest::TearDown();
  }

  static void UseAds(HxSDK::IAdLayer& layer) {
    HxSDK::SDKMgr::RegisterAdLayer([&layer] { return &layer; });
  }
};
