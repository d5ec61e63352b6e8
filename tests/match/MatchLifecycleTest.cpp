/*
 * Plays whole matches frame by frame against a recording mode manager and checks what the player
 * and the rest of the game get to see: the clock, the ads, the result and the pause panel. A test
 * fixes mode, camp and length first, since StartMatch reads them when it builds the match, and
 * then advances time with Step or RunUntil. Results come back by three routes: state read from the
 * manager and its entity, the call log and counters of the stub, and view messages caught by
 * listeners that have to be registered before the event they wait for. The pause cases also answer
 * the request they catch, through its own callback.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/EngineError.h"
#include "engine/core/Payload.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "framework/GameDispatcher.h"
#include "framework/ViewInteractionDispacher.h"
#include "framework/ui/ZRCommonUIData.h"
#include "match/MatchFixture.h"
#include "match/OPEN_SETTING_POS.h"
#include "match/SETTING_BTN.h"
#include "player/cmd/InputControl.h"

namespace {

constexpr int kViewGameOver = 12;
constexpr int kViewHideGamePanel = 20;
constexpr int kViewWinTip = 26;
constexpr int kViewLoadingAd = 36;
// Heard on ViewInteractionDispacher, whereas kViewHideGamePanel goes through ViewDispatcher; a
// listener put on the other dispatcher would stay silent.
constexpr int kOpenSettingPanel = 10;

using PauseData = ZRCommonUIData<OPEN_SETTING_POS, SETTING_BTN>;

TEST_F(MatchTest, StartBuildsTheModeManagerInConstructionOrderAndShowsTheClock) {
  SetUpPvp(GameMode::Team, PVPCamp::BLUE, 2);
  StartMatch();
  ASSERT_TRUE(stub);
  EXPECT_EQ(manager().NpcManager(), stub);
  // The whole log is compared, so an extra call fails as well as a changed order: both kinds of
  // points have to be in place before Init.
  EXPECT_EQ(stub->calls, (std::vector<std::string>{"AddCreatePoint", "AddAvoidPoint", "Init"}));
  EXPECT_EQ(manager().CurGameMode(), GameMode::Team);
  EXPECT_TRUE(manager().IsGameStart());
  EXPECT_FALSE(manager().IsGameOver());
  EXPECT_EQ(entity().GameTime(), 120);
  EXPECT_EQ(GameHud::Text(*hud, "TxtTimePvp"), "02:00");
  // The first second is taken off right after the start, not after a full second of play, so two
  // frames already turn 02:00 into 01:59.
  Step(2);
  EXPECT_EQ(stub->frameSteps, 2);
  EXPECT_EQ(GameHud::Text(*hud, "TxtTimePvp"), "01:59");
}

TEST_F(MatchTest, EachTeamMatchStartCountsTowardsThePvpNumber) {
  SetUpPvp(GameMode::Team, PVPCamp::RED, 1);
  StartMatch();
  StartMatch();
  // The default of -1 tells a key that was not written from a stored count. Two Team starts give
  // 2, and the Knife start below leaves that 2 alone.
  EXPECT_EQ(store().GetInt("PVPNum", -1), 2);
  SetUpPvp(GameMode::Knife, PVPCamp::RED, 1);
  StartMatch();
  EXPECT_EQ(store().GetInt("PVPNum", -1), 2);

  // A save at the bound stops there instead of wrapping to a negative match count.
  store().SetInt("PVPNum", std::numeric_limits<int>::max());
  SetUpPvp(GameMode::Team, PVPCamp::RED, 1);
  StartMatch();
  EXPECT_EQ(store().GetInt("PVPNum", -1), std::numeric_limits<int>::max());
}

class ClockTicks : public MatchTest, public ::testing::WithParamInterface<float> {};

// Frame times of 0.25 and 0.1 land on whole seconds; the tick must not repeat there.
TEST_P(ClockTicks, SixtySecondsOfGameTimeTickSixtyTimes) {
  engine::Runtime::SetFrameTime(GetParam());
  SetUpPvp(GameMode::Team, PVPCamp::BLUE, 5);
  StartMatch();
  RunUntil(60.0f);
  // A tick falls in the frame after a whole second. At 60.0 the clock has lost 60 and reads 240;
  // one more frame, however short, makes it 239. A rounding error in the summed frame time would
  // show up here as a tick too many or too few.
  EXPECT_EQ(entity().GameTime(), 300 - 60);
  Step();
  EXPECT_EQ(entity().GameTime(), 300 - 61);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, ClockTicks,
                         ::testing::Values(1.0f / 60.0f, 0.25f, 0.1f, 0.3f, 1.0f / 3.0f, 0.5f));

TEST_F(MatchTest, ClockStandsStillAtTimeScaleZero) {
  SetUpPvp(GameMode::Team, PVPCamp::BLUE, 2);
  StartMatch();
  Step(10);
  const int shown = entity().GameTime();
  // Frames go on being stepped at scale zero, but no game time passes in them, so the clock has to
  // count game time and not frames.
  engine::Time::SetTimeScale(0.0f);
  Step(200);
  EXPECT_EQ(entity().GameTime(), shown);
}

// The expected seconds at which an ad is raised; an empty list means that the match has none.
struct InterstitialCase {
  int minutes;
  std::vector<float> at;
};

class InMatchInterstitials : public MatchTest,
                             public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(InMatchInterstitials, ComeEvery45SecondsWhileTheAllowanceLasts) {
  engine::Runtime::SetFrameTime(0.1f);
  SetUpPvp(GameMode::Team, PVPCamp::BLUE, GetParam().minutes);
  ViewLog ads;
  ads.Listen(kViewLoadingAd);
  StartMatch();
  // Five seconds past the end, so that an ad raised too late or once too often would still be
  // logged and break the size check.
  RunUntil(GetParam().minutes * 60.0f + 5.0f);
  // Stops the test on a mismatch, because the loop below indexes the expected list by the logged
  // one.
  ASSERT_EQ(ads.times.size(), GetParam().at.size());
  // The frame that raises one does not count down, so each wait runs a frame or two long.
  for (std::size_t i = 0; i < ads.times.size(); ++i) {
    // The delay of one wait carries over into the next, so the tolerance grows with the index:
    // 0.25 s for the first ad, 1 s for the fourth.
    EXPECT_NEAR(ads.times[i], GetParam().at[i], 0.25f * static_cast<float>(i + 1))
        << "interstitial " << i;
  }
}

// The allowance ends the series, not the clock: three minutes would have room for an ad at 135 s
// and five minutes for one at 225 s, yet neither is expected. One minute gets none although 45 s
// fits in it.
INSTANTIATE_TEST_SUITE_P(MatchLengths, InMatchInterstitials,
                         ::testing::Values(InterstitialCase{1, {}}, InterstitialCase{3, {45, 90}},
                                           InterstitialCase{5, {45, 90, 135, 180}}));

TEST_F(MatchTest, BattleRoyaleClockAndInterstitialsWaitForTheLanding) {
  engine::Runtime::SetFrameTime(0.1f);
  SetUpPvp(GameMode::BattleGrounds, PVPCamp::BLUE, 3);
  ViewLog ads;
  ads.Listen(kViewLoadingAd);
  StartMatch();
  // Sixty seconds is longer than the 45-second wait, so an ad countdown that ran before the
  // landing would be caught here.
  RunUntil(60.0f);
  EXPECT_FALSE(manager().IsGameStart());
  EXPECT_EQ(entity().GameTime(), 180);
  EXPECT_TRUE(ads.times.empty());
  // Stands for the landing. From here to 110 s is 50 seconds, enough for one wait of 45 but not
  // for a second.
  manager().SetIsGameStart(true);
  RunUntil(110.0f);
  EXPECT_EQ(ads.times.size(), 1u);
  EXPECT_LT(entity().GameTime(), 180);
}

TEST_F(MatchTest, PveClockStopsAtZeroWithoutEndingTheMatch) {
  engine::Runtime::SetFrameTime(0.25f);
  QM01::GameInfoProxy::Instance().GameMode = GameMode::PVE;
  StartMatch();
  // The PVE clock starts at 60 seconds, so this runs ten seconds beyond zero, where a missing
  // lower bound would give a negative time.
  RunUntil(70.0f);
  EXPECT_EQ(entity().GameTime(), 0);
  EXPECT_FALSE(manager().IsGameOver());
}

// The final scores by colour with the camp the player is in; isWin is the result from the player's
// side, so 8 : 10 is a win for BLUE and a loss for RED.
struct ClockOutCase {
  PVPCamp camp;
  int red;
  int blue;
  bool isWin;
};

class TeamClockOut : public MatchTest, public ::testing::WithParamInterface<ClockOutCase> {};

TEST_P(TeamClockOut, DecidesByThePlayersCampAndCountsATieAsAWin) {
  engine::Runtime::SetFrameTime(0.25f);
  SetUpPvp(GameMode::Team, GetParam().camp, 1);
  ViewLog winTips;
  winTips.Listen(kViewWinTip);
  StartMatch();
  // The scores go in after StartMatch, which creates the stub, and before the one-minute clock
  // runs out and compares them.
  stub->red = GetParam().red;
  stub->blue = GetParam().blue;
  RunUntil(62.0f);
  ASSERT_TRUE(manager().IsGameOver());
  // The gap carries no sign: 8 : 10 and 10 : 8 both give 2, and the winner has to be read from the
  // result flag.
  EXPECT_EQ(manager().ScoreGap, std::abs(GetParam().red - GetParam().blue));
  ASSERT_EQ(winTips.payloads.size(), 1u);
  // One result is kept in three places, the message, the mode manager and the player's own row,
  // and they have to agree.
  EXPECT_EQ(engine::PayloadCast<bool>(winTips.payloads[0]), GetParam().isWin);
  EXPECT_EQ(stub->IsWin(), GetParam().isWin);
  EXPECT_EQ(QM01::GameInfoProxy::Instance().PVPInfo->PlayerInfo->IsWin(), GetParam().isWin);
}

INSTANTIATE_TEST_SUITE_P(Scores, TeamClockOut,
                         ::testing::Values(ClockOutCase{PVPCamp::BLUE, 8, 10, true},
                                           ClockOutCase{PVPCamp::BLUE, 10, 8, false},
                                           ClockOutCase{PVPCamp::RED, 10, 10, true},
                                           ClockOutCase{PVPCamp::RED, 8, 10, false}));

TEST_F(MatchTest, GameOverComesOnceAndTheSettlementThreeSecondsLater) {
  engine::Runtime::SetFrameTime(0.1f);
  SetUpPvp(GameMode::Team, PVPCamp::BLUE, 1);
  ViewLog winTips;
  ViewLog settlements;
  winTips.Listen(kViewWinTip);
  settlements.Listen(kViewGameOver);
  StartMatch();
  engine::Ref<InputControl> input =
      engine::SceneObject::Create("Input")->AddComponent<InputControl>();
  Step(20);
  // Fire is held down when the match ends; the end has to release it, or the weapon input would
  // stay pressed behind the settlement.
  input->fireHold = input->fireTouch = true;
  stub->GameOver(true);
  ASSERT_TRUE(manager().IsGameOver());
  const int steps = stub->frameSteps;
  const int clock = entity().GameTime();
  // Later calls come in through both entrances and with the opposite result. The first result
  // stands, and neither call may raise a second win tip or settlement.
  stub->GameOver(false);
  manager().GameOver(false);
  // Just short of the three-second delay, to show that the settlement does not come early; the
  // long run after it shows that it comes once.
  RunUntil(engine::Time::time() + 2.9f);
  EXPECT_TRUE(settlements.times.empty());
  EXPECT_FALSE(manager().IsSettlement());
  RunUntil(engine::Time::time() + 10.0f);
  ASSERT_EQ(winTips.payloads.size(), 1u);
  EXPECT_TRUE(engine::PayloadCast<bool>(winTips.payloads[0]));
  ASSERT_EQ(settlements.times.size(), 1u);
  // The delay can end only on a frame, so it may overshoot by one frame of 0.1 s, plus a little
  // for rounding.
  EXPECT_NEAR(settlements.times[0] - winTips.times[0], 3.0f, 0.11f);
  EXPECT_TRUE(manager().IsSettlement());
  EXPECT_FALSE(input->fireHold);
  EXPECT_FALSE(input->fireTouch);
  // Over: no more frame steps and the clock stands at its last value.
  EXPECT_EQ(stub->frameSteps, steps);
  EXPECT_EQ(entity().GameTime(), clock);
}

TEST_F(MatchTest, GameOverOnGameDispatcherEndsTheMatchInTheController) {
  SetUpPvp(GameMode::Knife, PVPCamp::RED, 1);
  ViewLog winTips;
  winTips.Listen(kViewWinTip);
  StartMatch();
  // Event 0 carries the result as a bool. Sending it directly, without the stub's GameOver, shows
  // that the controller ends the match on the message alone.
  HxFramework::ECS::GameDispatcher::Instance().Dispatch(0, engine::Payload(false));
  EXPECT_TRUE(manager().IsGameOver());
  ASSERT_EQ(winTips.payloads.size(), 1u);
  EXPECT_FALSE(engine::PayloadCast<bool>(winTips.payloads[0]));
}

TEST_F(MatchTest, IsWinStillReadsTheOldResultInsideTheGameOverMessage) {
  SetUpPvp(GameMode::Team, PVPCamp::RED, 1);
  StartMatch();
  std::vector<bool> seen;
  // Dispatch runs its handlers before it returns, so this one reads IsWin while stub->GameOver is
  // still under way. The stored result changes only after the message, so a listener has to take
  // the result from the payload.
  HxFramework::ECS::GameDispatcher::Instance().AddEventListener(
      0, HxFramework::Handler([&](const engine::Payload&) { seen.push_back(stub->IsWin()); }));
  stub->GameOver(true);
  EXPECT_EQ(seen, std::vector<bool>{false});
  EXPECT_TRUE(stub->IsWin());
  EXPECT_TRUE(stub->IsGameOver);
}

TEST_F(MatchTest, KillRecordReachesTheModeManagerWithItsThreeItems) {
  SetUpPvp(GameMode::Team, PVPCamp::RED, 1);
  StartMatch();
  // Event 1 carries a list that is read by position: two names, then a flag.
  HxFramework::ECS::GameDispatcher::Instance().Dispatch(
      1, engine::Payload(
             std::vector<engine::Payload>{std::string("Player"), std::string("Bot7"), true}));
  ASSERT_EQ(stub->kills.size(), 1u);
  EXPECT_EQ(stub->kills[0], std::make_tuple(std::string("Player"), std::string("Bot7"), true));
}

TEST_F(MatchTest, AMalformedKillRecordFailsToItsSender) {
  SetUpPvp(GameMode::Team, PVPCamp::RED, 1);
  StartMatch();
  auto& dispatcher = HxFramework::ECS::GameDispatcher::Instance();
  // A list of two items is too short and a bare string is no list at all; the two fail with
  // different exception types. The exception passes through Dispatch to the caller, and no partial
  // record reaches the mode manager.
  EXPECT_THROW(dispatcher.Dispatch(1, engine::Payload(std::vector<engine::Payload>{
                                          std::string("Player"), std::string("Bot7")})),
               engine::EngineError);
  EXPECT_THROW(dispatcher.Dispatch(1, engine::Payload(std::string("Player"))),
               engine::PayloadTypeError);
  EXPECT_TRUE(stub->kills.empty());
}

// The pause panel's request, answered with a button.
class Pause : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    HxFramework::MVC::ViewInteractionDispacher::Instance().AddEventListener(
        kOpenSettingPanel, HxFramework::Handler([this](const engine::Payload& p) {
          // The payload has to be cast to the base pointer type it was stored as; the cast down to
          // PauseData then gives null if the panel data is of another kind, which a test can check
          // before using it.
          requests.push_back(std::dynamic_pointer_cast<PauseData>(
              engine::PayloadCast<std::shared_ptr<engine::PanelData>>(p)));
        }));
    hidden.Listen(kViewHideGamePanel);
    // A second listener on the same id: hidden records that the message came, while hookCalls puts
    // it in one sequence with the match hooks so that their order can be compared.
    HxFramework::MVC::ViewDispatcher::Instance().AddEventListener(
        kViewHideGamePanel,
        HxFramework::Handler([this](const engine::Payload&) { hookCalls.push_back("Hide"); }));
  }

  std::vector<std::shared_ptr<PauseData>> requests;
  ViewLog hidden;
};

TEST_F(Pause, TeamMatchRunsOnUnderThePanelAndContinueDoesNothing) {
  SetUpPvp(GameMode::Team, PVPCamp::BLUE, 1);
  StartMatch();
  Step(5);
  manager().GamePause();
  ASSERT_EQ(requests.size(), 1u);
  ASSERT_TRUE(requests[0]);
  EXPECT_EQ(requests[0]->Data, OPEN_SETTING_POS::PVP);
  // A PVP match does not stop for one player's panel: the time scale stays at 1 and the frame
  // steps go on.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  const int steps = stub->frameSteps;
  Step(3);
  EXPECT_EQ(stub->frameSteps, steps + 3);
  requests[0]->OnPanelHideCallBack(SETTING_BTN::Continue);
  EXPECT_TRUE(hidden.times.empty());
  EXPECT_TRUE(hookCalls.empty());
}

TEST_F(Pause, PveMatchStopsUntilTheAnswer) {
  QM01::GameInfoProxy::Instance().GameMode = GameMode::PVE;
  StartMatch();
  Step(5);
  manager().GamePause();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0]->Data, OPEN_SETTING_POS::PVE);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  const int clock = entity().GameTime();
  Step(120);
  EXPECT_EQ(entity().GameTime(), clock);
  // A second pause while the first is unanswered must not open another panel.
  manager().GamePause();
  EXPECT_EQ(requests.size(), 1u) << "already paused";
  requests[0]->OnPanelHideCallBack(SETTING_BTN::Continue);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(Pause, HomeHidesTheHudThenReturnsToTheMenu) {
  QM01::GameInfoProxy::Instance().GameMode = GameMode::PVE;
  StartMatch();
  Step();
  manager().GamePause();
  ASSERT_EQ(requests.size(), 1u);
  requests[0]->OnPanelHideCallBack(SETTING_BTN::Home);
  // The time scale is global, so a pause left at zero would freeze whatever runs after the match
  // too.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(hookCalls, (std::vector<std::string>{"Hide", "returnToMenu"}));
}

TEST_F(Pause, ReplayHidesTheHudReloadsTheSceneAndOpensANewHud) {
  engine::SceneManager::LoadScene("UIScene");
  Step();
  SetUpPvp(GameMode::Team, PVPCamp::BLUE, 1);
  StartMatch();
  Step();
  int loads = 0;
  // Registered after the first load has finished, so that loads counts just the reload.
  engine::SceneManager::AddSceneLoadedListener([&](const engine::Scene& scene) {
    EXPECT_EQ(scene.name, "UIScene");
    ++loads;
  });
  manager().GamePause();
  ASSERT_EQ(requests.size(), 1u);
  requests[0]->OnPanelHideCallBack(SETTING_BTN::Replay);
  // Both calls happen inside the callback, whereas the scene load is counted after the next frame.
  EXPECT_EQ(hookCalls, (std::vector<std::string>{"Hide", "openGamePanel"}));
  Step();
  EXPECT_EQ(loads, 1);
}

TEST_F(Pause, ReplayStartsTheKillCountsFromZero) {
  engine::SceneManager::LoadScene("UIScene");
  Step();
  SetUpPvp(GameMode::Team, PVPCamp::BLUE, 1);
  auto& info = QM01::GameInfoProxy::Instance();
  // A Team match has no use for these two models; they are filled to show that Replay clears the
  // counts of the other modes as well.
  info.PVEInfo = std::make_shared<QM01::PVEInfoModel>();
  info.MountainSnipeInfo = std::make_shared<QM01::PVEInfoModel>();
  StartMatch();
  Step();
  for (const auto& row : info.PVPInfo->PVPList) {
    row->SetKillNumber(4);
    row->SetDieNumber(2);
  }
  for (const auto& level : {info.PVEInfo, info.MountainSnipeInfo}) {
    level->KillNumber = 6;
    level->HeadKillNumber = 3;
  }
  manager().GamePause();
  ASSERT_EQ(requests.size(), 1u);
  requests[0]->OnPanelHideCallBack(SETTING_BTN::Replay);
  // The rows are fetched again through info, so the check holds whether Replay resets the models
  // or puts new ones in their place.
  for (const auto& row : info.PVPInfo->PVPList) {
    EXPECT_EQ(row->KillNumber(), 0);
    EXPECT_EQ(row->DieNumber(), 0);
  }
  for (const auto& level : {info.PVEInfo, info.MountainSnipeInfo}) {
    EXPECT_EQ(level->KillNumber, 0);
    EXPECT_EQ(level->HeadKillNumber, 0);
  }
}

TEST_F(Pause, IsIgnoredAfterTheEnd) {
  SetUpPvp(GameMode::Team, PVPCamp::BLUE, 1);
  StartMatch();
  Step();
  stub->GameOver(true);
  manager().GamePause();
  EXPECT_TRUE(requests.empty());
}

}  // namespace
