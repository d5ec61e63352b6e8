#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "LongPlayAds.h"
#include "PayingFailedAds.h"
#include "ReviveAdCheck.h"
#include "ReviveAnswer.h"
#include "ReviveOfferFixture.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "framework/ViewInteractionDispacher.h"
#include "sdk/SDKMgr.h"
#include "sdk/loading/SdkLoading.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The revive offer as the modes make it, answered by the runner's player on the long play's ads,
// with the long play's check after every frame.
class LongPlayRevive : public ReviveOfferFixture {
 protected:
  void SetUp() override {
    ReviveOfferFixture::SetUp();
    answer = engine::SceneObject::Create("RunnerHud")->AddComponent<ReviveAnswer>();
    answer->Listen(ReviveAnswer::Choice::Take);
  }
  void TearDown() override {
    HxSDK::SDKMgr::RegisterAdLayer(nullptr);
    ReviveOfferFixture::TearDown();
  }

  void Play(ReviveAdCheck& check, float seconds) {
    for (int frame = 0; frame < static_cast<int>(std::ceil(seconds / engine::Runtime::frameTime()));
         ++frame) {
      Step();
      check.Step();
    }
  }

  engine::Ref<ReviveAnswer> answer;
};

// Failed ads keep the offer up, untaken, and the player presses again, after tapping each failure's
// tip away, until one pays.
TEST_F(LongPlayRevive, FailedAdsLeaveTheOfferUntilOnePays) {
  LongPlayAds ads(1, 1.0f);
  HxSDK::SDKMgr::RegisterAdLayer([&ads] { return &ads; });
  ReviveAdCheck check(ads);
  Offer();
  Play(check, 3.0f);
  EXPECT_EQ(check.failedAds(), 1);
  EXPECT_FALSE(HxSDK::SdkLoading::IsHide());
  Play(check, LongPlayAds::kTipAfterSeconds);
  EXPECT_TRUE(answers.empty());
  EXPECT_GE(check.failedAds(), 2);
  EXPECT_EQ(check.failedAds(), ads.failed());
  ads.SetFailShare(0.0f);
  Play(check, LongPlayAds::kTipAfterSeconds + 2.0f);
  EXPECT_EQ(answers, std::vector<bool>{true});
  check.Finish(answer->taken());
  EXPECT_THAT(check.faults(), IsEmpty());
}

TEST_F(LongPlayRevive, AFailedAdThatRevivesIsAFault) {
  PayingFailedAds ads(1, 1.0f);
  HxSDK::SDKMgr::RegisterAdLayer([&ads] { return &ads; });
  ReviveAdCheck check(ads);
  Offer();
  Play(check, 2.0f);
  EXPECT_EQ(answers, std::vector<bool>{true});
  check.Finish(answer->taken());
  EXPECT_THAT(check.faults(), Contains(HasSubstr("a revive offer's failed ad revived the player")));
  EXPECT_THAT(check.faults(), Contains(HasSubstr("1 revive offers taken for 0 of their ads")));
}

// Ads asked for with no offer shown are no revive's.
TEST_F(LongPlayRevive, OnlyTheOffersOwnAdsAreCounted) {
  LongPlayAds ads(1, 1.0f);
  HxSDK::SDKMgr::RegisterAdLayer([&ads] { return &ads; });
  ReviveAdCheck check(ads);
  ads.ShowReward(nullptr, "GamePanel", false, "");
  Play(check, 0.5f);
  EXPECT_EQ(check.failedAds(), 0);
  check.Finish(0);
  EXPECT_THAT(check.faults(), IsEmpty());
}

}  // namespace
