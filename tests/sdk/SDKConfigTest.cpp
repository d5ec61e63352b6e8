#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "sdk/config/SDKConfig.h"
#include "sdk/config/SDKConfigImp.h"
#include "support/GameTest.h"

using HxSDK::Config::SDKConfig;

namespace {

struct ScreenCase {
  int width;
  int height;
  float expected;
};

class BannerArea : public GameTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(BannerArea, WideScreensGetThePhoneHeightAndTheRestTheTabletHeight) {
  engine::Screen::SetResolution(GetParam().width, GetParam().height);
  EXPECT_FLOAT_EQ(SDKConfig::Instance().GetBannerAreaHeight(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BannerArea,
                         ::testing::Values(ScreenCase{1280, 720, 110.0f},
                                           ScreenCase{161, 100, 110.0f},
                                           ScreenCase{1280, 800, 118.5f},
                                           ScreenCase{1024, 768, 118.5f}));

TEST(SDKConfigRecord, IsTheGamesRecordAndResetRestoresItsValues) {
  SDKConfig& config = SDKConfig::Instance();
  EXPECT_NE(dynamic_cast<HxSDK::Config::SDKConfigImp*>(&config), nullptr);
  EXPECT_EQ(&SDKConfig::Instance(), &config);
  config.SetMoveHeight_Android(50.0f);
  SDKConfig::Reset();
  EXPECT_FLOAT_EQ(SDKConfig::Instance().MoveHeight_Android(), 110.0f);
  EXPECT_FLOAT_EQ(SDKConfig::Instance().MoveHeight_Android_Pad(), 118.5f);
}

TEST(SDKConfigRecord, TheBaseRecordHasTheSdkDefaults) {
  const SDKConfig base;
  EXPECT_FLOAT_EQ(base.MoveHeight_Android(), 0.0f);
  EXPECT_FLOAT_EQ(base.MoveHeight_Android_Pad(), 0.0f);
}

}  // namespace
