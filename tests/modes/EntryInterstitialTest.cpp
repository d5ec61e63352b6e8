/*
 * Checks how a match start is held behind an interstitial ad. The fixture's ad layer registers
 * itself with SDKMgr and keeps the continuation instead of running it, so a test ends the ad by
 * calling held. StartMatch answers false when the match launches at once and true when an ad
 * stands in the way, while a launch counter shows when the continuation really ran. The
 * StartInterstitial key decides whether a start counts as the first, so tests seed it or start
 * once before expecting an ad.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "engine/ui/PanelManager.h"
#include "hud/GamePanel.h"
#include "modes/EntryInterstitial.h"
#include "sdk/SDKMgr.h"
#include "support/GameTest.h"
#include "support/StubAdLayer.h"

namespace {

// Holds each interstitial's continuation until the test lets the ad end.
class HeldInterstitials : public StubAdLayer {
 public:
  HeldInterstitials() {
    // The registered lambda captures this, so the destructor has to replace it; otherwise SDKMgr
    // would keep a pointer to a dead object.
    HxSDK::SDKMgr::RegisterAdLayer([this] { return this; });
  }
  ~HeldInterstitials() override { HxSDK::SDKMgr::RegisterAdLayer({}); }

  void ShowReward(Action, std::string_view, bool, std::string_view) override {}
  bool HasInterstitialManager() const override { return true; }
  void ShowInterstitial(std::string_view adPos, Action next, bool, float) override {
    positions.emplace_back(adPos);
    held = std::move(next);
  }

  std::vector<std::string> positions;
  Action held;
};

class EntryInterstitialTest : public GameTest {
 protected:
  HeldInterstitials ads;
  int launches = 0;
  bool StartMatch(HxSDK::Ad::InterstitialPos pos) {
    return QM01::EntryInterstitial::StartMatch(pos, [this] { ++launches; });
  }
};

TEST_F(EntryInterstitialTest, TheFirstStartOfAllShowsNoAdAndLeavesTheKey) {
  EXPECT_FALSE(StartMatch(HxSDK::Ad::InterstitialPos::PVEPanel));
  EXPECT_EQ(launches, 1);
  EXPECT_TRUE(ads.positions.empty());
  EXPECT_TRUE(engine::KeyValueStore::Current().HasKey("StartInterstitial"));
}

TEST_F(EntryInterstitialTest, LaterStartsLaunchOnceTheAdEnds) {
  StartMatch(HxSDK::Ad::InterstitialPos::PVEPanel);
  EXPECT_TRUE(StartMatch(HxSDK::Ad::InterstitialPos::ZombiePanel));
  EXPECT_EQ(launches, 1);
  ASSERT_EQ(ads.positions, std::vector<std::string>{"ZombiePanel"});
  ads.held();
  EXPECT_EQ(launches, 2);
}

TEST_F(EntryInterstitialTest, ASecondStartWhileTheAdIsUpIsDropped) {
  StartMatch(HxSDK::Ad::InterstitialPos::PVEPanel);
  StartMatch(HxSDK::Ad::InterstitialPos::PVEPanel);
  // The dropped start still returns true, but it neither asks for an ad nor queues its launch, so
  // ending the ad takes launches from 1 to 2, not 3.
  EXPECT_TRUE(StartMatch(HxSDK::Ad::InterstitialPos::PVEPanel));
  ASSERT_EQ(ads.positions.size(), 1u);
  ads.held();
  EXPECT_EQ(launches, 2);
  StartMatch(HxSDK::Ad::InterstitialPos::PVEPanel);
  EXPECT_EQ(ads.positions.size(), 2u) << "the next match asks again";
}

TEST_F(EntryInterstitialTest, NoAdWhileTheHudForbidsOne) {
  // With the key present this is no longer a first start, so only the HUD flag can explain the
  // missing ad.
  engine::KeyValueStore::Current().SetInt("StartInterstitial", 0);
  QM05::GamePanel::IsShowAdToPlayGame() = false;
  EXPECT_FALSE(StartMatch(HxSDK::Ad::InterstitialPos::HomePanel));
  // The flag is static and outlives the test, so it is put back before the expectations.
  QM05::GamePanel::IsShowAdToPlayGame() = true;
  EXPECT_EQ(launches, 1);
  EXPECT_TRUE(ads.positions.empty());
}

struct VeilCase {
  const char* name;
  QM01::EntryInterstitial::Veil veil;
  bool adAsked;
  bool covered;
};

class EntryVeil : public EntryInterstitialTest, public ::testing::WithParamInterface<VeilCase> {};

// The cover is up by the time the launch runs, and only over an ad that was asked for.
TEST_P(EntryVeil, TheCoverGoesUpOnlyOverAnAdThatWasAskedFor) {
  if (GetParam().adAsked) engine::KeyValueStore::Current().SetInt("StartInterstitial", 0);
  bool coveredAtLaunch = false;
  QM01::EntryInterstitial::StartMatch(
      HxSDK::Ad::InterstitialPos::PVEPanel,
      [&] { coveredAtLaunch = static_cast<bool>(engine::PanelManager::Get("InsertAdPanel")); },
      GetParam().veil);
  // held is filled only when an ad was asked for; without one the launch has already run inside
  // StartMatch.
  if (GetParam().adAsked) ads.held();
  EXPECT_EQ(coveredAtLaunch, GetParam().covered);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, EntryVeil,
    ::testing::Values(VeilCase{"AfterAnAd", QM01::EntryInterstitial::Veil::AfterAd, true, true},
                      VeilCase{"WithoutAnAd", QM01::EntryInterstitial::Veil::AfterAd, false, false},
                      VeilCase{"NotAsked", QM01::EntryInterstitial::Veil::None, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
