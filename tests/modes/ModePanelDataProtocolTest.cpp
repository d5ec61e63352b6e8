/*
 * Runs one shared protocol check over a table of mode pages and results panels. ModePanels pairs a
 * panel type with its mediator's name, its layer and, where opening needs more, a factory that
 * prepares the match state and makes the record. The parameterized suite turns the entries into
 * separate tests on the scoreboard fixture, so a new panel is covered by adding a row to the
 * table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ScoreboardFixture.h"
#include "engine/ui/UILayer.h"
#include "framework/CommandDispatcher.h"
#include "menu/LoadingCarrier.h"
#include "menu/PanelProtocolTable.h"
#include "modes/MapPanel.h"
#include "modes/MountainSnipePanel.h"
#include "modes/PVEPanel.h"
#include "modes/PVEPanelMediator.h"
#include "modes/PVPMatchPanel.h"
#include "modes/PVPMatchPanelMediator.h"
#include "modes/PVPPanel.h"
#include "modes/PVPPanelMediator.h"
#include "modes/PVPSettleMentPanel.h"
#include "modes/PVPSettleMentPanelMediator.h"
#include "modes/SettlementPanel.h"
#include "modes/SettlementPanelMediator.h"
#include "modes/VORXPanel.h"
#include "modes/VORXPanelMediator.h"
#include "modes/ZombiePanel.h"
#include "modes/ZombiePanelMediator.h"
#include "modes/ZombieSettleMentPanel.h"
#include "modes/ZombieSettleMentPanelMediator.h"
#include "profile/CmdEnum.h"
#include "profile/GameInfoProxy.h"

namespace {

using namespace QM01;

// A match just over, as the results panels find it.
void FinishCampMatch(::GameMode mode) {
  // The line-up is fixed and only the mode varies, so the team and zombie results open on the same
  // scores.
  ScoreboardFixture::Finish(mode, {PVPCamp::BLUE,
                                   {6, 2},
                                   {{4, 3}, {3, 3}, {2, 4}, {1, 5}},
                                   {{5, 2}, {4, 4}, {3, 3}, {2, 2}, {1, 1}}});
}

void FinishLevel() {
  // The mode is set before the dispatch so that the command's handlers already find it in place.
  GameInfoProxy::Instance().GameMode = ::GameMode::PVE;
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(
      static_cast<int>(CmdEnum::GameInfoGameModeToPVEAndCreatePVE));
}

// Each mode page and results panel with its own record, as a record-passing opener hands it
// in; the tab host and the pages also open without one.
std::vector<PanelProtocolCase> ModePanels() {
  constexpr int kCommon = engine::UILayer::Common;
  constexpr int kPopUp = engine::UILayer::PopUp;
  // GoogleTest builds this list while it registers the tests, before a fixture's SetUp has run.
  // The work that touches game state therefore sits inside the lambdas and not in the function
  // body.
  return {
      OwnRecordCase<VORXPanel>("VORXPanelMediator", kCommon),
      OwnRecordCase<PVPPanel>("PVPPanelMediator", kCommon),
      OwnRecordCase<ZombiePanel>("ZombiePanelMediator", kCommon),
      ProtocolCase<MapPanel>("", kPopUp, nullptr),
      OwnRecordCase<PVEPanel>("PVEPanelMediator", kCommon),
      ProtocolCase<MountainSnipePanel>("", kCommon, nullptr),
      ProtocolCase<SettlementPanel>("SettlementPanelMediator", kCommon,
                                    [] {
                                      // The level is finished before the record is made, so the
                                      // proxy holds its outcome by the time the panel is opened
                                      // with that record.
                                      FinishLevel();
                                      return std::make_shared<SettlementPanelData>();
                                    }),
      ProtocolCase<PVPSettleMentPanel>("PVPSettleMentPanelMediator", kCommon,
                                       [] {
                                         FinishCampMatch(::GameMode::Team);
                                         return std::make_shared<PVPSettleMentPanelData>();
                                       }),
      // Matchmaking is handed the held scene load, never a record of its own.
      ProtocolCase<PVPMatchPanel>(
          "PVPMatchPanelMediator", kPopUp,
          [] {
            // Mode first, then the command that creates the match: the matchmaking screen reads
            // its roster from the proxy, not from the record handed in below.
            GameInfoProxy::Instance().GameMode = ::GameMode::Team;
            HxFramework::MVC::CommandDispatcher::Instance().Dispatch(
                static_cast<int>(CmdEnum::GameInfoGameModeToPVPAndCreatePVP));
            // The callback ignores the load operation it receives, so this case does nothing
            // further with the scene load.
            return LoadingUIData::Create(LoadingCarrier{LoadType::LoadScene, "TestLoadScene"},
                                         [](std::shared_ptr<engine::SceneLoadOperation>) {});
          }),
      // The zombie results keep their own record, not the team results' one.
      ProtocolCase<ZombieSettleMentPanel>("ZombieSettleMentPanelMediator", kCommon,
                                          [] {
                                            FinishCampMatch(::GameMode::Zombie);
                                            // This record has the team results' type, so the case
                                            // hands the zombie panel a type other than its own.
                                            return std::make_shared<PVPSettleMentPanelData>();
                                          }),
  };
}

using ModePanelDataProtocol = PanelProtocolSuite<ScoreboardFixture>;

TEST_P(ModePanelDataProtocol, KeepsItsRecordAndAnswersByItsMediatorsName) {
  CheckPanelProtocol(GetParam());
}

// ProtocolCaseName supplies the suffix of each test's name, which GoogleTest requires to be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(ModePanels, ModePanelDataProtocol, ::testing::ValuesIn(ModePanels()),
                         ProtocolCaseName);

}  // namespace
