/*
 * Runs one shared protocol check over the menu's pages and dialogs, one test case per panel. A
 * table pairs each panel type with a mediator name, a layer and, where the opener passes a record,
 * a lambda that makes it. gtest hands the rows one at a time to a single test body, which runs on
 * the menu fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PanelProtocolTable.h"
#include "engine/ui/UILayer.h"
#include "framework/ui/ZRCommonUIData.h"
#include "menu/HomePanel.h"
#include "menu/HomePanelMediator.h"
#include "menu/LotteryPanel.h"
#include "menu/LotteryPanelMediator.h"
#include "menu/MenuFixture.h"
#include "menu/MenuPanel.h"
#include "menu/MenuPanelMediator.h"
#include "menu/OffLineRewardPanel.h"
#include "menu/OffLineRewardPanelMediator.h"
#include "menu/PlayerInfoPanel.h"
#include "menu/PlayerInfoPanelMediator.h"
#include "menu/RatePanel.h"
#include "menu/SettingPanel.h"
#include "menu/SettingPanelMediator.h"
#ifdef FPS_DEVELOPER
#include "menu/TestSetPanel.h"
#endif
#include "menu/TestWeaponPanel.h"
#include "menu/WatchADRewardPanel.h"
#include "menu/WatchADRewardPanelMediator.h"
#include "menu/WeaponPanel.h"
#include "menu/WeaponPanelMediator.h"

namespace {

using namespace QM01;

// The menu's pages and dialogs as their openers open them: with nothing, with the opener's
// record, or with their own.
std::vector<PanelProtocolCase> MenuPages() {
  constexpr int kCommon = engine::UILayer::Common;
  constexpr int kPopUp = engine::UILayer::PopUp;
  std::vector<PanelProtocolCase> pages = {
      ProtocolCase<HomePanel>("HomePanelMediator", kCommon, nullptr),
      OwnRecordCase<MenuPanel>("MenuPanelMediator", kPopUp),
      ProtocolCase<WeaponPanel>("WeaponPanelMediator", kCommon, nullptr),
      OwnRecordCase<LotteryPanel>("LotteryPanelMediator", kCommon),
      ProtocolCase<SettingPanel>(
          "SettingPanelMediator", kPopUp,
          [] { return SettingOpenData::Create(OPEN_SETTING_POS::Other, nullptr); }),
      OwnRecordCase<RatePanel>("", kPopUp),
      ProtocolCase<PlayerInfoPanel>("PlayerInfoPanelMediator", kPopUp, nullptr),
      ProtocolCase<OffLineRewardPanel>(
          "OffLineRewardPanelMediator", kPopUp,
          [] { return ZRCommonUIData<int, int>::Create(0, [](int) {}); }),
      OwnRecordCase<WatchADRewardPanel>("WatchADRewardPanelMediator", kCommon),
      ProtocolCase<TestWeaponPanel>("", kPopUp, nullptr),
  };
#ifdef FPS_DEVELOPER
  // Added after the list because TestSetPanel's header is included only under FPS_DEVELOPER; the
  // two guards must change together or one kind of build stops compiling.
  pages.push_back(OwnRecordCase<TestSetPanel>("", kPopUp));
#endif
  return pages;
}

using MenuPageDataProtocol = PanelProtocolSuite<MenuFixture>;

TEST_P(MenuPageDataProtocol, KeepsItsRecordAndAnswersByItsMediatorsName) {
  CheckPanelProtocol(GetParam());
}

// gtest calls MenuPages() while it registers tests, before a fixture has been set up. A row must
// therefore not build anything that needs the running engine; records are given as lambdas that
// can be called later.
INSTANTIATE_TEST_SUITE_P(MenuPages, MenuPageDataProtocol, ::testing::ValuesIn(MenuPages()),
                         ProtocolCaseName);

}  // namespace
