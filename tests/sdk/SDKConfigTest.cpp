/*
 * Checks the shared SDK configuration record: its layout heights, the ad unit identifiers it
 * selects, and the values in which the game's record differs from the base class. Instance returns
 * the game's record through the base type, while a locally built SDKConfig shows the plain
 * defaults for comparison. The record is shared by the whole process, so a test that changes it
 * has to put it back or rely on its fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "sdk/config/SDKConfig.h"
#include "sdk/config/SDKConfigImp.h"
#include "services/ServiceSettings.h"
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

// The limit lies just above a width to height ratio of 1.6. 161 by 100 gives 1.61 and counts as
// wide, while 1280 by 800 gives exactly 1.6 and gets the tablet height. 1280 by 720 (1.78) and
// 1024 by 768 (1.33) lie clearly on either side.
INSTANTIATE_TEST_SUITE_P(Cases, BannerArea,
                         ::testing::Values(ScreenCase{1280, 720, 110.0f},
                                           ScreenCase{161, 100, 110.0f},
                                           ScreenCase{1280, 800, 118.5f},
                                           ScreenCase{1024, 768, 118.5f}));

TEST(SDKConfigRecord, IsTheGamesRecordAndResetRestoresItsValues) {
  SDKConfig& config = SDKConfig::Instance();
  EXPECT_NE(dynamic_cast<HxSDK::Config::SDKConfigImp*>(&config), nullptr);
  EXPECT_EQ(&SDKConfig::Instance(), &config);
  // Moves a value away from 110 first, so the check after Reset cannot pass merely because nothing
  // had changed.
  config.SetMoveHeight_Android(50.0f);
  SDKConfig::Reset();
  // Fetches the instance again after Reset and does not use the earlier reference.
  EXPECT_FLOAT_EQ(SDKConfig::Instance().MoveHeight_Android(), 110.0f);
  EXPECT_FLOAT_EQ(SDKConfig::Instance().MoveHeight_Android_Pad(), 118.5f);
}

TEST(SDKConfigRecord, TheBaseRecordHasTheSdkDefaults) {
  const SDKConfig base;
  EXPECT_FLOAT_EQ(base.MoveHeight_Android(), 0.0f);
  EXPECT_FLOAT_EQ(base.MoveHeight_Android_Pad(), 0.0f);
}

}  // namespace

namespace {

TEST(SDKConfigUnits, EachSelectedIdentifierFollowsIsTestAtEveryRead) {
  SDKConfig& config = SDKConfig::Instance();
  // Reads the getters anew at each call and copies the texts, so the release list stays as it was
  // when the switch is flipped.
  const auto selected = [&] {
    return std::vector<std::string>{config.BannerID1(),         config.BannerID2_1(),
                                    config.BannerID3_1(),       config.OpenAdID1(),
                                    config.InterstitialAdID1(), config.InterstitialAdID2(),
                                    config.RewardedAdID1(),     config.RewardedAdID10(),
                                    config.PackageName(),       config.AppID()};
  };
  const std::vector<std::string> release = selected();
  EXPECT_EQ(release[0], config.r_BannerID1());
  EXPECT_EQ(release[0].size(), 16u);
  EXPECT_TRUE(release[2].empty()) << "the game has no native banner unit";
  EXPECT_TRUE(release[3].empty()) << "nor an app-open unit";
  // With the switch on, the same getters must give the test set. Of the ten entries, the
  // comparison below takes the first nine, since its bound of i + 1 leaves out the last, the
  // application id.
  config.SetIsTest(true);
  const std::vector<std::string> test = selected();
  EXPECT_EQ(test, (std::vector<std::string>{
                      config.t_BannerID1(), config.t_BannerID2_1(), config.t_BannerID3_1(),
                      config.t_OpenAdID1(), config.t_InterstitialAdID1(),
                      config.t_InterstitialAdID2(), config.t_RewardedAdID1(),
                      config.t_RewardedAdID10(), "com.test.sdktools.test", config.t_Appid()}));
  // The publisher's application id is the same in both sets.
  for (std::size_t i = 0; i + 1 < test.size(); ++i) EXPECT_NE(test[i], release[i]) << i;
  EXPECT_EQ(config.SelfAds_RewardedAdID(), "SelfAd_Reward");
  // The self-ad identifiers do not depend on the switch. Turning it off also returns the shared
  // record to the release set, as no fixture does that here.
  config.SetIsTest(false);
  EXPECT_EQ(config.SelfAds_RewardedAdID(), "SelfAd_Reward");
  EXPECT_EQ(config.SelfAds_InterstitialAdID(), "SelfAd_Inters");
}

TEST(SDKConfigUnits, TheGamesOverridesHideTheBaseDefaults) {
  const SDKConfig& game = SDKConfig::Instance();
  const SDKConfig base;
  // The same getter gives different answers on the two objects, which shows that the call through
  // the base reference reaches the game's override.
  EXPECT_TRUE(base.IsBannerLoadedShow());
  EXPECT_FALSE(game.IsBannerLoadedShow());
  EXPECT_TRUE(game.PublishName().empty());
  EXPECT_EQ(game.ServiceLink(), game.Url_Privacy());
  EXPECT_NE(base.Url_Privacy(), game.Url_Privacy());
  EXPECT_EQ(game.PauseResumeAd(), HxSDK::Ad::ADType::Itt);
  EXPECT_FLOAT_EQ(game.Interstitial_LoadAd_Time(), 20.0f);
  EXPECT_FLOAT_EQ(game.Banner_2_LoadAd_Time(), -1.0f);
  EXPECT_EQ(game.BannerAdPosition(), HxSDK::Config::BannerPosition::BottomCenter);
  EXPECT_EQ(game.BannerSize_2(), HxSDK::Config::AdSize::MediumRectangle);
  EXPECT_FLOAT_EQ(game.MoveHeight_IOS_PhoneX(), 132.0f);
}

class MediationKey : public GameTest {};

TEST_F(MediationKey, ComesFromTheServiceSettingsUnlessSet) {
  services::ServiceSettings settings;
  settings.mediationKey = "key-from-the-build";
  // Installed before the first read, which has to find this key. A key set on the record itself
  // then takes precedence over the installed one.
  services::ServiceSettings::Install(settings);
  SDKConfig& config = SDKConfig::Instance();
  EXPECT_EQ(config.MediationKey(), "key-from-the-build");
  config.SetMediationKey("other");
  EXPECT_EQ(config.MediationKey(), "other");
}

}  // namespace
