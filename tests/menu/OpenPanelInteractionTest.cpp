/*
 * Sends view requests by id and checks which panel the manager opens, in which layer and with
 * which data. The fixtures replace the real panels with probes that record their lifecycle hooks,
 * so the tests can compare the exact order of OnInit, OnOpen, OnShow, OnHide and OnClose. A
 * request takes effect once the MVC root exists; Routes makes it during set-up, while
 * RoutesBeforeTheRoot leaves that to the test. The parameterized suite covers the route table, and
 * the single tests cover reuse, layer changes, closing and requests that open nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/UILayer.h"
#include "menu/MenuTest.h"
#include "menu/OpenPanelInteraction.h"
#include "menu/ViewInteractionEnum.h"
#include "support/PanelGestures.h"

namespace {

using engine::UILayer;
using QM01::ViewInteractionEnum;

// One row of the route table: the id that is requested, the name of the panel it must open and the
// layer it must land in. Id and panel names can differ, as with OpenResurrectionGamePanel and
// ContinueGameByWatchAdPanel.
struct RouteCase {
  ViewInteractionEnum id;
  const char* panel;
  int layer;
};

// The first thirteen are the targets of the routes. HomePanel and MenuPanel have no row in the
// table; the tests open them directly to have something on screen already.
const std::vector<std::string> kPanels = {"GiftBoxObtainItemsPanel",
                                          "GetNewWeaponPanel",
                                          "GiftBoxPreviewShowPanel",
                                          "WatchADRewardPanel",
                                          "WeaponPanel",
                                          "LotteryPanel",
                                          "RatePanel",
                                          "DailyRewardPanel",
                                          "PlayerInfoPanel",
                                          "LoadingPanel",
                                          "SettingPanel",
                                          "ContinueGameByWatchAdPanel",
                                          "PVPMatchPanel",
                                          "HomePanel",
                                          "MenuPanel"};

class Routes : public MenuTest, public ::testing::WithParamInterface<RouteCase> {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    UseProbePanels(kPanels);
    // Without the root a request is dropped, so every test on this fixture depends on this call.
    MakeMvcRoot();
  }
};

TEST_P(Routes, EachRequestOpensItsPanelInItsLayerWithTheSentData) {
  const RouteCase route = GetParam();
  // A new object per test, so that comparing pointers at the end proves the panel got this very
  // record and not a copy.
  const auto data = std::make_shared<engine::PanelData>();
  Request(static_cast<int>(route.id), AsOpenData(data));

  const engine::Ref<engine::UIPanel> panel = OpenPanelNamed(route.panel);
  ASSERT_TRUE(panel) << route.panel;
  EXPECT_EQ(panel->layer(), route.layer);
  EXPECT_TRUE(panel->isShown());
  EXPECT_EQ(HooksOf(route.panel), (std::vector<std::string>{"OnInit", "OnOpen", "OnShow"}));
  // Stops the test before front() is called on an empty list, which would be undefined behaviour.
  ASSERT_FALSE(ProbePanel::hooks().empty());
  EXPECT_EQ(ProbePanel::hooks().front().data, data);
}

// LotteryPanel is the one route into the Common layer; the other twelve open in PopUp.
INSTANTIATE_TEST_SUITE_P(
    AllThirteen, Routes,
    ::testing::Values(
        RouteCase{ViewInteractionEnum::OpenGiftBoxObtainItemListPopPanel, "GiftBoxObtainItemsPanel",
                  UILayer::PopUp},
        RouteCase{ViewInteractionEnum::OpenGetWeaponPopPanel, "GetNewWeaponPanel", UILayer::PopUp},
        RouteCase{ViewInteractionEnum::OpenGiftBoxPreviewShowPanel, "GiftBoxPreviewShowPanel",
                  UILayer::PopUp},
        RouteCase{ViewInteractionEnum::OpenWatchAdRewardPanel, "WatchADRewardPanel",
                  UILayer::PopUp},
        RouteCase{ViewInteractionEnum::OpenWeaponPanelPanel, "WeaponPanel", UILayer::PopUp},
        RouteCase{ViewInteractionEnum::OpenLotteryPanel, "LotteryPanel", UILayer::Common},
        RouteCase{ViewInteractionEnum::OpenRatePanel, "RatePanel", UILayer::PopUp},
        RouteCase{ViewInteractionEnum::OpenDailyRewardPanel, "DailyRewardPanel", UILayer::PopUp},
        RouteCase{ViewInteractionEnum::OpenPlayerInfoPanel, "PlayerInfoPanel", UILayer::PopUp},
        RouteCase{ViewInteractionEnum::OpenLoadingPanel, "LoadingPanel", UILayer::PopUp},
        RouteCase{ViewInteractionEnum::OpenSettingPanel, "SettingPanel", UILayer::PopUp},
        RouteCase{ViewInteractionEnum::OpenResurrectionGamePanel, "ContinueGameByWatchAdPanel",
                  UILayer::PopUp},
        RouteCase{ViewInteractionEnum::OpenMatchPanel, "PVPMatchPanel", UILayer::PopUp}));

// Reuses the set-up of Routes for plain TEST_F tests. These have no parameter, so GetParam must
// not be called in them.
class RouteRules : public Routes {};

TEST_F(RouteRules, TheLoadingRoutesCloseEveryPanelFirstAndTheOthersOpenAboveWhatIsShown) {
  engine::PanelManager::OpenPanel("HomePanel", UILayer::Common);
  engine::PanelManager::OpenPanel("MenuPanel", UILayer::PopUp);
  // An ordinary route leaves HomePanel open beneath it, which gives the loading route below three
  // panels to close.
  Request(static_cast<int>(ViewInteractionEnum::OpenRatePanel));
  EXPECT_TRUE(OpenPanelNamed("HomePanel"));

  Request(static_cast<int>(ViewInteractionEnum::OpenLoadingPanel));
  EXPECT_EQ(HooksOf("HomePanel").back(), "OnClose");
  EXPECT_EQ(HooksOf("MenuPanel").back(), "OnClose");
  EXPECT_EQ(HooksOf("RatePanel").back(), "OnClose");
  ASSERT_EQ(engine::PanelManager::panels().size(), 1u);
  EXPECT_EQ(engine::PanelManager::panels().front()->panelName(), "LoadingPanel");

  // The match route clears the screen as well: the LoadingPanel opened just before is gone and one
  // panel remains.
  Request(static_cast<int>(ViewInteractionEnum::OpenMatchPanel));
  ASSERT_EQ(engine::PanelManager::panels().size(), 1u);
  EXPECT_EQ(engine::PanelManager::panels().front()->panelName(), "PVPMatchPanel");
}

TEST_F(RouteRules, ASecondRequestReusesTheOpenPanelAndRunsOnlyItsOpenAndShow) {
  const auto first = std::make_shared<engine::PanelData>();
  const auto second = std::make_shared<engine::PanelData>();
  Request(static_cast<int>(ViewInteractionEnum::OpenPlayerInfoPanel), AsOpenData(first));
  const engine::Ref<engine::UIPanel> panel = OpenPanelNamed("PlayerInfoPanel");
  Request(static_cast<int>(ViewInteractionEnum::OpenPlayerInfoPanel), AsOpenData(second));

  EXPECT_EQ(engine::PanelManager::panels().size(), 1u);
  EXPECT_EQ(OpenPanelNamed("PlayerInfoPanel"), panel);
  EXPECT_EQ(HooksOf("PlayerInfoPanel"),
            (std::vector<std::string>{"OnInit", "OnOpen", "OnShow", "OnOpen", "OnShow"}));
  // Index 3 is the second OnOpen, after OnInit, OnOpen and OnShow of the first request, so the
  // reused panel must be handed the new data.
  EXPECT_EQ(ProbePanel::hooks()[3].data, second);
}

TEST_F(RouteRules, AHiddenPanelRequestedInAnotherLayerMovesThereBeforeItShows) {
  // Opened in PopUp on purpose, since the lottery route asks for Common; the hidden panel
  // therefore has to change layers.
  engine::PanelManager::OpenPanel("LotteryPanel", UILayer::PopUp);
  engine::PanelManager::Hide(*OpenPanelNamed("LotteryPanel"));
  Request(static_cast<int>(ViewInteractionEnum::OpenLotteryPanel));
  const engine::Ref<engine::UIPanel> panel = OpenPanelNamed("LotteryPanel");
  EXPECT_EQ(panel->layer(), UILayer::Common);
  EXPECT_TRUE(panel->isShown());
  // The layer number alone could change without the panel moving, so the parent in the scene is
  // compared with the layer's root too.
  EXPECT_EQ(&panel->transform().parent()->gameObject(),
            &engine::PanelManager::LayerRoot(UILayer::Common).gameObject());
}

TEST_F(RouteRules, APayloadThatIsNotOpenDataOpensThePanelWithNone) {
  Request(static_cast<int>(ViewInteractionEnum::OpenRatePanel), std::string("not open data"));
  ASSERT_TRUE(OpenPanelNamed("RatePanel"));
  // A payload of the wrong type is treated as no data: the panel still opens, and its first hook
  // sees null.
  EXPECT_EQ(ProbePanel::hooks().front().data, nullptr);
}

TEST_F(RouteRules, IdsWithoutARouteOpenNothing) {
  // An id without a route is ignored and not treated as an error, so the request returns normally.
  Request(-1);
  Request(13);
  EXPECT_TRUE(engine::PanelManager::panels().empty());
}

TEST_F(RouteRules, CloseAllFromInsideATapLeavesNothingHalfClosed) {
  engine::PanelManager::OpenPanel("HomePanel", UILayer::Common);
  const engine::Ref<engine::UIPanel> rate =
      engine::PanelManager::OpenPanel("RatePanel", UILayer::PopUp);
  const engine::Ref<engine::Button> button = rate->FindWidget<engine::Button>("BtnClose");
  ASSERT_TRUE(button);
  int after = 0;
  // The order of the two listeners matters: the first closes the panel that owns the button, and
  // the counter then shows that the click still reaches the listeners after it.
  button->onClick.AddListener([] { engine::PanelManager::CloseAll(); });
  button->onClick.AddListener([&after] { ++after; });

  PanelGestures::Tap(*rate, "BtnClose");
  // One more frame lets the closed panel be destroyed, after which the `rate` reference tests
  // false.
  Step();

  EXPECT_EQ(after, 1);
  EXPECT_TRUE(engine::PanelManager::panels().empty());
  EXPECT_FALSE(rate);
  EXPECT_EQ(HooksOf("RatePanel"),
            (std::vector<std::string>{"OnInit", "OnOpen", "OnShow", "OnHide", "OnClose"}));
  EXPECT_EQ(HooksOf("HomePanel").back(), "OnClose");
  // The next open after the close makes a new panel.
  Request(static_cast<int>(ViewInteractionEnum::OpenRatePanel));
  // Five hooks from the first panel plus OnInit, OnOpen and OnShow of the new one make 8; reusing
  // the old panel would skip OnInit and give 7.
  EXPECT_EQ(HooksOf("RatePanel").size(), 8u);
}

// Derives from MenuTest and not from Routes, whose set-up would already have made the root.
class RoutesBeforeTheRoot : public MenuTest {};

TEST_F(RoutesBeforeTheRoot, ARequestBeforeTheMvcRootOpensNothing) {
  UseProbePanels(kPanels);
  Request(static_cast<int>(ViewInteractionEnum::OpenRatePanel));
  EXPECT_TRUE(engine::PanelManager::panels().empty());
}

TEST_F(RoutesBeforeTheRoot, ARouteToAPanelNotInThisBuildLogsItsNoOp) {
  // An empty list registers no probes, so the route is found but its panel is not; the request
  // must log this and return.
  UseProbePanels({});
  MakeMvcRoot();
  Request(static_cast<int>(ViewInteractionEnum::OpenDailyRewardPanel));
  EXPECT_TRUE(engine::PanelManager::panels().empty());
  EXPECT_TRUE(Logged("DailyRewardPanel is not in this build; nothing opens"));
}

}  // namespace
