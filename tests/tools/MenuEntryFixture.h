#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UILayer.h"
#include "framework/ui/WidgetIndex.h"
#include "menu/HomePanel.h"
#include "menu/MenuPanel.h"
#include "sdk/SDKMgr.h"
#include "support/GameTest.h"
#include "support/PanelGestures.h"

// The menu as a player finds it after the start-up, at a phone's landscape size: the interface
// scene with the home page under the menu bar, and the test's own ad layer.
template <class Ads>
class MenuEntryFixture : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::Screen::SetResolution(1280, 720);
    HxSDK::SDKMgr::RegisterAdLayer([this] { return &ads; });
    engine::SceneManager::LoadScene("UIScene");
    Step();
    engine::PanelManager::Open<QM01::HomePanel>();
    engine::PanelManager::Open<QM01::MenuPanel>(engine::UILayer::PopUp);
    Step(60);
  }
  void TearDown() override {
    HxSDK::SDKMgr::RegisterAdLayer({});
    GameTest::TearDown();
  }

  // A finger on the widget of that name, wherever the panel's layout puts it.
  static void TapNamed(const engine::UIPanel& panel, const WidgetIndex& widgets,
                       std::string_view name) {
    std::string path;
    for (engine::Ref<engine::Transform> t = widgets.Find(name); t && t.get() != &panel.transform();
         t = t->parent())
      path = t->gameObject().name + (path.empty() ? "" : "/" + path);
    ASSERT_FALSE(path.empty()) << "no " << name;
    PanelGestures::Tap(panel, path);
  }

  Ads ads;
};
