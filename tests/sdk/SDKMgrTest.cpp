/*
 * Exercises the SDK facade with no ad layer attached, the state in which the game must still be
 * able to go on. Instance finds or creates the facade, and its calls are then judged by their
 * callbacks, the log and the service records.
 */
#include <gtest/gtest.h>

#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "sdk/SDKMgr.h"
#include "services/AnalyticsService.h"
#include "services/StatsSdk.h"
#include "support/GameTest.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using HxSDK::SDKMgr;

class Facade : public GameTest {};

TEST_F(Facade, MakesOnePersistentInstanceOnFirstUse) {
  const Ref<SDKMgr> made = SDKMgr::Instance();
  ASSERT_TRUE(made);
  EXPECT_EQ(made->gameObject().name, "SDKMgr");
  EXPECT_EQ(SDKMgr::Instance(), made);
  // Loading takes effect with the Step, after which the same object must still answer.
  engine::SceneManager::LoadScene("UIScene");
  Step();
  EXPECT_EQ(SDKMgr::Instance(), made);
}

TEST_F(Facade, TakesTheOneAlreadyInTheScene) {
  const Ref<SDKMgr> placed = SceneObject::Create("Services")->AddComponent<SDKMgr>();
  EXPECT_EQ(SDKMgr::Instance(), placed);
}

TEST_F(Facade, WithoutAnAdLayerAnInterstitialGoesOnAtOnceAndARewardPaysNothing) {
  int next = 0;
  int paid = 0;
  SDKMgr::Instance()->ShowInterstitial(
      "GamePanel", [&] { ++next; }, false, 1.0f);
  // Checked before any frame runs, so the continuation was called inside ShowInterstitial itself.
  EXPECT_EQ(next, 1);
  SDKMgr::Instance()->ShowInterstitial("HomePanel", nullptr, true, 0.0f);
  SDKMgr::Instance()->ShowReward([&] { ++paid; }, "GamePanel", false, "ADFail");
  // Ten seconds of frames give a late callback time to show up; the interstitial must not continue
  // twice, nor the reward pay.
  Step(600);
  EXPECT_EQ(next, 1);
  EXPECT_EQ(paid, 0);
}

TEST_F(Facade, TracePointsAndBannersWithoutAnAdLayerReachNoService) {
  const Ref<SDKMgr> sdk = SDKMgr::Instance();
  sdk->Event("PVPMapWin");
  sdk->ShowBanner("");
  sdk->HideBanner();
  sdk->ShowBanner_2("");
  sdk->HideNativeBanner();
  Step();
  EXPECT_TRUE(log().lines().empty());
  EXPECT_TRUE(services::AnalyticsService::Instance().log().records().empty());
  EXPECT_TRUE(services::StatsSdk::Instance().log().records().empty());
  EXPECT_FALSE(sdk->IsBannerLoaded());
  EXPECT_FALSE(sdk->IsRewardLoaded());
}

}  // namespace
