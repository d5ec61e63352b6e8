/*
 * Checks how a chain of ad units takes turns at loading: a unit that fails or stays silent for
 * sixty seconds hands over to the next, and a unit that already holds an ad is left alone. Each
 * test gives the network scripted answers by unit id, starts a request, runs time forward with
 * Advance, then counts the Load calls and the states heard. The same hand-over is then checked in
 * the real interstitial and reward managers, and last the timed reload schedule.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdTest.h"
#include "ads/InterstitialManager.h"
#include "ads/RewardManager.h"
#include "sdk/config/SDKConfig.h"

namespace {

using HxSDK::Ad::AdState;
using services::AdLoadStep;

struct ChainCase {
  const char* name;
  std::vector<std::vector<AdLoadStep>> scripts;  // per unit, in chain order
  float seconds;
  int loaded;  // the unit holding an ad at the end, -1 for none
  // Load calls expected per unit, indexed like scripts, so both need the same length.
  std::vector<int> loads;
};

class Chains : public AdTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(Chains, AFailureMovesToTheNextUnitAndTheEndOfTheChainWaits) {
  ChainManager chain;
  std::vector<HxSDK::Ad::IAd*> units;
  for (std::size_t i = 0; i < GetParam().scripts.size(); ++i) {
    const std::string id = "chain-" + std::to_string(i);
    units.push_back(chain.Add(id));
    network().Script(id, GetParam().scripts[i]);
  }
  // Also starts the loading: no unit has been requested before this.
  chain.ShowRecorded();
  Advance(GetParam().seconds);
  for (std::size_t i = 0; i < units.size(); ++i) {
    SCOPED_TRACE("unit " + std::to_string(i));
    EXPECT_EQ(Calls("Load", units[i]->AdUnitId()), GetParam().loads[i]);
    // With loaded at -1 no index matches, so each unit must be without an ad.
    EXPECT_EQ(units[i]->AdLoadState() == AdState::OnAdLoaded,
              static_cast<int>(i) == GetParam().loaded);
  }
  // Expected once in each case, FirstFills included, so it does not count failed units.
  EXPECT_EQ(chain.Heard(AdState::OnNoAdLoaded), 1);
  EXPECT_EQ(chain.Heard(AdState::OnAdLoaded), GetParam().loaded >= 0 ? 1 : 0);
}

// The times leave room for the waits: in the last case the first unit fails, the second stays
// silent for 60 s, is asked again and fills, all within 63 s, which gives loads {1, 2}. AllFail
// runs 30 s with one load each, so a chain that ran out must not start over in that time.
INSTANTIATE_TEST_SUITE_P(
    Cases, Chains,
    ::testing::Values(ChainCase{"ThirdFills",
                                {{AdLoadStep::Fail()}, {AdLoadStep::Fail()}, {AdLoadStep::Fill()}},
                                5.0f,
                                2,
                                {1, 1, 1}},
                      ChainCase{"FirstFills", {{AdLoadStep::Fill()}, {}, {}}, 5.0f, 0, {1, 0, 0}},
                      ChainCase{"AllFail",
                                {{AdLoadStep::Fail()}, {AdLoadStep::Fail()}, {AdLoadStep::Fail()}},
                                30.0f,
                                -1,
                                {1, 1, 1}},
                      ChainCase{"FirstNeverAnswers",
                                {{AdLoadStep::Silent()}, {AdLoadStep::Fill()}, {}},
                                62.0f,
                                1,
                                {1, 1, 0}},
                      ChainCase{"LastTimesOutAndIsAskedAgainAtOnce",
                                {{AdLoadStep::Fail()}, {AdLoadStep::Silent(), AdLoadStep::Fill()}},
                                63.0f,
                                1,
                                {1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdTest, TheRotationLeavesAUnitThatAlreadyHoldsAnAd) {
  ChainManager chain;
  HxSDK::Ad::IAd* first = chain.Add("first");
  HxSDK::Ad::IAd* second = chain.Add("second");
  network().Script("second", {AdLoadStep::Fill()});
  chain.Request(second);
  Advance(2.0f);
  ASSERT_TRUE(second->IsLoaded());
  // Scripted only now, so that second is loaded before first fails and the chain looks for its
  // next unit.
  network().Script("first", {AdLoadStep::Fail()});
  chain.Request(first);
  Advance(2.0f);
  EXPECT_EQ(first->AdLoadState(), AdState::OnAdFailedToLoad);
  EXPECT_EQ(Calls("Load", "second"), 1) << "its ad would have been thrown away";
  EXPECT_TRUE(second->IsLoaded());
}

TEST_F(AdTest, AUnitTakesOnlyTheCallbacksAboutItsOwnAdUnit) {
  ChainManager chain;
  HxSDK::Ad::IAd* quiet = chain.Add("quiet");
  HxSDK::Ad::IAd* filled = chain.Add("filled");
  network().Script("quiet", {AdLoadStep::Silent()});
  network().Script("filled", {AdLoadStep::Fill()});
  chain.Request(quiet);
  chain.Request(filled);
  chain.ShowRecorded();
  Advance(2.0f);
  // Still loading: the fill for the other unit must not be taken for its own.
  EXPECT_EQ(quiet->AdLoadState(), AdState::OnAdLoading);
  EXPECT_FALSE(quiet->IsLoaded());
  EXPECT_EQ(filled->AdLoadState(), AdState::OnAdLoaded);
  EXPECT_EQ(chain.Heard(AdState::OnAdLoaded), 1);
}

class LoadTimeOut : public AdTest, public ::testing::WithParamInterface<float> {};

TEST_P(LoadTimeOut, ComesSixtySecondsOfRealTimeAfterTheLatestRequestOnce) {
  // A scale of 0 stops game time, so the time-out can come only if it is counted in real time.
  engine::Time::SetTimeScale(GetParam());
  ChainManager chain;
  HxSDK::Ad::IAd* unit = chain.Add("silent");
  network().SetBehaviour("silent", services::AdUnitBehaviour{.answers = false});
  chain.ShowRecorded();
  Advance(30.0f);
  chain.Request(unit);
  const float secondRequest = Now();
  // The requests are at 0 s and 30 s. At 89 s the first one's time-out, due at 60 s, must not have
  // come; at 90.5 s only the second one's, due at 90 s, has.
  Advance(59.0f);
  EXPECT_EQ(chain.Heard(AdState::OnAdTimeOutLoad), 0) << "the first request's time-out was dropped";
  Advance(1.5f);
  EXPECT_EQ(chain.Heard(AdState::OnAdTimeOutLoad), 1);
  EXPECT_NEAR(Now() - secondRequest, 60.5f, 0.1f);
  EXPECT_EQ(unit->AdLoadState(), AdState::OnAdLoading) << "asked again at once";
}

INSTANTIATE_TEST_SUITE_P(TimeScales, LoadTimeOut, ::testing::Values(1.0f, 0.0f));

TEST_F(AdTest, ALoadAfterTheTimeOutStillCounts) {
  ChainManager chain;
  HxSDK::Ad::IAd* unit = chain.Add("late");
  network().SetBehaviour("late", services::AdUnitBehaviour{.answers = false});
  // The fill comes at 61 s, after the 60 s time-out has asked again. That second request goes
  // unanswered, so the ad heard by 62 s can only be the late one.
  network().Script("late", {AdLoadStep::Fill(61.0f)});
  chain.Request(unit);
  chain.ShowRecorded();
  Advance(62.0f);
  EXPECT_EQ(chain.Heard(AdState::OnAdTimeOutLoad), 1);
  EXPECT_EQ(chain.Heard(AdState::OnAdLoaded), 1);
  EXPECT_TRUE(unit->IsLoaded());
}

struct ManagerCase {
  const char* name;
  std::string firstId;
  std::string secondId;
  std::function<std::unique_ptr<HxSDK::Ad::AdManagerBase>()> make;
};

class ManagerChains : public AdTest, public ::testing::WithParamInterface<ManagerCase> {};

TEST_P(ManagerChains, TheSecondUnitFillsWhenTheFirstFails) {
  auto& config = HxSDK::Config::SDKConfig::Instance();
  // Both ids are set before make(), as the manager's list must hold two units as soon as it is
  // built.
  config.Setr_InterstitialAdID2("inter-two");
  config.Setr_RewardedAdID2("reward-two");
  const std::unique_ptr<HxSDK::Ad::AdManagerBase> manager = GetParam().make();
  ASSERT_EQ(manager->AdList().size(), 2u);
  manager->SetIsInited(true);
  network().Script(GetParam().firstId, {AdLoadStep::Fail()});
  network().Script(GetParam().secondId, {AdLoadStep::Fill()});
  manager->RequestAd();
  Advance(3.0f);
  EXPECT_TRUE(manager->IsLoaded());
  EXPECT_EQ(manager->TopLoadedAdAndNotSelfAd(), manager->AdList()[1].get());
  EXPECT_EQ(Calls("Load", GetParam().secondId), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ManagerChains,
    ::testing::Values(
        ManagerCase{
            "Interstitial", "5c8b7e2a91d04f36", "inter-two",
            [] { return std::make_unique<HxSDK::Ad::InterstitialManager>(false, true, false); }},
        ManagerCase{"Reward", "e2d74b19a6c3085f", "reward-two",
                    [] { return std::make_unique<HxSDK::Ad::RewardManager>(false, true, false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdTest, TheReloadScheduleAsksOnlyOnceMoreThanTheTableEntryHasPassed) {
  HxSDK::Ad::InterstitialManager manager(false, true, false);
  manager.SetIsInited(true);
  // No load fills, so the schedule keeps having a reason to ask.
  network().SetBehaviour("5c8b7e2a91d04f36", services::AdUnitBehaviour{.fillRate = 0.0f});
  MainThreadExecuter::Instance()->StartSequence(manager.StartTimeLoadAd(20.0f));
  std::vector<float> requests;
  // Steps 230 s a frame at a time, so a request's time is known to within 1/60 s.
  for (int frame = 0; frame < 60 * 230; ++frame) {
    const int before = Calls("Load", "5c8b7e2a91d04f36");
    Advance(1.0f / 60.0f);
    if (Calls("Load", "5c8b7e2a91d04f36") > before) requests.push_back(Now());
  }
  // Entries 20, 30, 30, 30, 30, 60 against passes every 20 s: the first pass asks, then every
  // second pass, then every third once the entry is 60 (60 s is not more than 60).
  const std::vector<float> expected = {20.0f, 60.0f, 100.0f, 140.0f, 180.0f};
  ASSERT_GE(requests.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(requests[i], expected[i], 0.5f);
  // The fifth request is at 180 s; the passes at 200 and 220 s come 20 and 40 s later, short of
  // the 60 s entry.
  EXPECT_EQ(requests.size(), expected.size()) << "nothing more before 230 s";
}

}  // namespace
