/*
 * Runs one shared protocol check over a table of pop-up panels, one gtest case per row. Each row
 * gives a panel type, a string for its mediator's name, the PopUp layer and, for the ProtocolCase
 * rows, a lambda that makes the record to open with; the single test body passes its row to
 * CheckPanelProtocol. gtest builds the table while it registers the tests, before any fixture's
 * SetUp runs, so a row cannot lean on state the fixture prepares.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PanelProtocolTable.h"
#include "RewardFixture.h"
#include "engine/ui/UILayer.h"
#include "menu/ContinueGameByWatchAdPanel.h"
#include "menu/DailyRewardPanel.h"
#include "menu/DailyRewardPanelMediator.h"
#include "menu/GetCoinByADPanel.h"
#include "menu/GetNewWeaponPanel.h"
#include "menu/GiftBoxObtainItemsPanel.h"
#include "menu/GiftBoxObtainItemsPanelMediator.h"
#include "menu/GiftBoxPreviewShowPanel.h"
#include "menu/ObtainItemPopPanel.h"
#include "menu/ObtainItemPopPanelMediator.h"
#include "menu/PromptPopPanel.h"
#include "profile/GiftBoxRewardCarrier.h"
#include "profile/RewardItemCarrier.h"

namespace {

using namespace QM01;

// Returned by value, so each row that carries a coin prize builds its record from a carrier of its
// own.
RewardItemCarrier Coins() {
  RewardItemCarrier coins;
  coins.PropType = PropEnum::Gold;
  coins.RewardCnt = 300;
  coins.DisplayName = "Gold";
  return coins;
}

// Each pop-up as its openers open it: with the opener's record, or with its own.
std::vector<PanelProtocolCase> PopUps() {
  constexpr int kPopUp = engine::UILayer::PopUp;
  return {
      ProtocolCase<GiftBoxObtainItemsPanel>(
          "GiftBoxObtainItemsPanelMediator", kPopUp,
          [] {
            return GiftBoxObtainItemsPanel::OpenData::Create({GiftBoxEnum::IronBox, {Coins()}});
          }),
      ProtocolCase<GiftBoxPreviewShowPanel>(
          "", kPopUp,
          [] {
            return GiftBoxPreviewShowPanel::OpenData::Create({Coins(), Coins()});
          }),
      ProtocolCase<ObtainItemPopPanel>(
          "ObtainItemPopPanelMediator", kPopUp,
          [] { return ObtainItemPopPanel::OpenData::Create(Coins()); }),
      ProtocolCase<GetCoinByADPanel>("", kPopUp,
                                     [] { return GetCoinByADPanel::OpenData::Create(100); }),
      OwnRecordCase<GetNewWeaponPanel>("", kPopUp),
      OwnRecordCase<ContinueGameByWatchAdPanel>("", kPopUp),
      ProtocolCase<DailyRewardPanel>("DailyRewardPanelMediator", kPopUp,
                                     [] { return DailyRewardPanel::OpenData::Create(0); }),
      ProtocolCase<PromptPopPanel>("", kPopUp,
                                   [] { return PromptPopPanel::OpenData::Create("Saved"); }),
  };
}

using PopUpDataProtocol = PanelProtocolSuite<RewardFixture>;

TEST_P(PopUpDataProtocol, KeepsItsRecordAndAnswersByItsMediatorsName) {
  CheckPanelProtocol(GetParam());
}

// ProtocolCaseName makes the suffix of each test's name; gtest needs the suffixes to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(PopUps, PopUpDataProtocol, ::testing::ValuesIn(PopUps()),
                         ProtocolCaseName);

}  // namespace
