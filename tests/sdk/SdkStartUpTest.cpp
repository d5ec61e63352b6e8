/*
 * Runs the SDK's start-up from InitSDK to the first remote-config callback and checks what is
 * logged, saved and sent to each service. Start passes a counting SDK object to the facade, and
 * later frames bring up the services that answer asynchronously. Relaunch stands for a new run of
 * the app on the same saved data, which is how the first-launch, day-return and level rules are
 * tested. Settings, scripts and data folders must be in place before Start, because start-up reads
 * them. The last tests feed it different appConfig.json files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "SdkTest.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/KeyValueStore.h"
#include "sdk/MainThreadExecuter.h"
#include "sdk/SDKImp.h"
#include "sdk/SDKMgr.h"
#include "sdk/SdkTools.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/Attributionhx.h"
#include "sdk/cloud/CloudMgr.h"
#include "services/AttributionSdk.h"
#include "services/SocialSdk.h"

namespace {

using HxSDK::SDKMgr;
using HxSDK::Config::SDKConfig;

// Counts the SDK's notifications and where they arrive.
class CountingSdk : public SDKImp {
 public:
  void FetchRemoteConfigSuccess(HxSDK::RemoteConfig::CloudRemoteConfig& config) override {
    ++fetched;
    onMainThread = std::this_thread::get_id() == mainThread;
    // The fallback "none" differs from any value the tests expect, so a missing key cannot be
    // mistaken for a fetched one.
    value = config.GetValue("RemoteConfigs", "none");
  }
  // Taken when the fixture builds this object, which happens on the thread that later steps the
  // frames.
  std::thread::id mainThread = std::this_thread::get_id();
  int fetched = 0;
  bool onMainThread = false;
  std::string value;
};

class StartUp : public SdkTest {
 protected:
  // Starts the SDK as the menu does; returns how many log lines came before the app opened.
  std::size_t Start() {
    // Stays 0 unless the app opens before InitSDK returns. The callback writes to this local by
    // reference, which relies on the app opening inside that call, as it does without an ad layer.
    std::size_t linesWhenOpened = 0;
    ++opened;
    SDKMgr::Instance()->InitSDK(sdk, SDKConfig::Instance(),
                                [&] { linesWhenOpened = Lines().size(); });
    return linesWhenOpened;
  }

  std::vector<std::string> LogTexts() const {
    std::vector<std::string> texts;
    for (const engine::LogLine& line : Lines()) texts.push_back(line.text);
    return texts;
  }

  // Each text appears, in this order.
  void ExpectInOrder(const std::vector<std::string>& expected) const {
    const std::vector<std::string> texts = LogTexts();
    auto at = texts.begin();
    for (const std::string& text : expected) {
      // The search goes on from the previous match, so other lines may lie between the expected
      // ones but an earlier line cannot satisfy a later text. A failed ASSERT leaves only this
      // helper, not the test that called it.
      at = std::find(at, texts.end(), text);
      ASSERT_NE(at, texts.end()) << "missing or out of order: " << text;
    }
  }

  // The fixture keeps its own share, so the counts can still be read after the facade is done with
  // the object.
  std::shared_ptr<CountingSdk> sdk = std::make_shared<CountingSdk>();
  int opened = 0;
};

TEST_F(StartUp, FirstLaunchRunsTheStepsInOrderAndLaterFramesBringTheServicesUp) {
  const std::size_t beforeOpened = Start();
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
  // The saved 0 marks the first launch as done; the fallback of -1 tells it from a key that was
  // never written.
  EXPECT_EQ(saved->GetInt("InitSDKFirst", -1), 0);
  ExpectInOrder(
      {"InitSDK", " Event: init_sdk_first", "HxSDK: 正在使用正式广告", "Cloud: Initialize"});
  // Without an ad layer the app opens inside InitSDK, after the analytics service was asked.
  ASSERT_GT(beforeOpened, 0u);
  // The count is also the index of the next line, so one less gives the last line logged before
  // the app opened.
  EXPECT_EQ(LogTexts()[beforeOpened - 1], "Cloud: Initialize");
  // No frame has run yet, so the service is only configured. Its Initialize call appears in the
  // second look at this record, after the frames.
  EXPECT_EQ(services::StatsSdk::Instance().log().Names("call"),
            (std::vector<std::string>{"Configure"}));
  EXPECT_TRUE(services::AttributionSdk::Instance().isStarted());
  EXPECT_EQ(StatsDesigns(), std::vector<std::string>{"init_sdk_first"});

  ASSERT_TRUE(StepUntil([&] { return sdk->fetched > 0; }));
  EXPECT_TRUE(sdk->onMainThread);
  // The "0" is a value that the fetch supplied, as the counting SDK would have stored "none"
  // without one.
  EXPECT_EQ(sdk->value, "0");
  ExpectInOrder({"Cloud: Available", "Cloud: Enabling data collection.",
                 "Cloud Messaging Initialized", "Cloud: Fetching data...",
                 "Cloud LastFetchStatus: Success", "HxSDK: FetchRemoteConfig Success"});
  EXPECT_EQ(services::StatsSdk::Instance().log().Names("call"),
            (std::vector<std::string>{"Configure", "Initialize", "OnRemoteConfigsUpdated"}));
  EXPECT_EQ(services::SocialSdk::Instance().log().Names("call"),
            (std::vector<std::string>{"Init", "ActivateApp", "SetAdvertiserTrackingEnabled"}));
  EXPECT_EQ(services::AnalyticsService::Instance().log().Names("call"),
            (std::vector<std::string>{"CheckAndFixDependencies", "SetAnalyticsCollectionEnabled",
                                      "SetSessionTimeout"}));
  EXPECT_TRUE(services::AnalyticsService::Instance().collectionEnabled());
  EXPECT_EQ(services::AnalyticsService::Instance().sessionTimeoutMinutes(), 30);
  // The queued first-start event waits for the next event that finds the service ready.
  EXPECT_TRUE(ServiceEvents().empty());
  Step(400);
  // 400 frames are more than six seconds, past the day-return check at five. No second fetch
  // notice arrives, and the day of the first launch does not count as a return.
  EXPECT_EQ(sdk->fetched, 1);
  EXPECT_TRUE(ServiceEvents().empty());
  EXPECT_FALSE(saved->HasKey("day1_return"));
  // A person can read what each service was told.
  services::ServiceLog::Flush();
  for (const char* service : {"analytics", "stats", "attribution", "social", "remoteconfig"})
    EXPECT_TRUE(
        std::filesystem::exists(tempDir() / "ServiceLogs" / (std::string(service) + ".jsonl")))
        << service;
}

TEST_F(StartUp, WhileTheSocialSdkCoversTheGameTheGameStandsStill) {
  Start();
  ASSERT_TRUE(StepUntil([] { return services::SocialSdk::Instance().IsInitialized(); }));
  // Here false means that the game is covered and true that it is visible again. The time scale is
  // read after a Step in both cases.
  services::SocialSdk::Instance().CoverGame(false);
  Step();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  services::SocialSdk::Instance().CoverGame(true);
  Step();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(StartUp, TheAttributionKeyComesFromTheSettingsAndIsNeverRecorded) {
  services::ServiceSettings settings = services::ServiceSettings::Current();
  settings.attributionKey = "A1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D6";
  // Must precede Start, since the attribution service is given its key during start-up.
  services::ServiceSettings::Install(settings);
  Start();
  EXPECT_EQ(HxSDK::Attributionhx::API_KEY(), settings.attributionKey);
  const services::ServiceRecord& started =
      services::AttributionSdk::Instance().log().records().front();
  EXPECT_EQ(started.data["hasKey"], true);
  // The record may say that a key was present but must not contain it, so the whole record is
  // searched as text. npos means not found.
  EXPECT_EQ(started.data.dump().find(settings.attributionKey), std::string::npos);
  EXPECT_FALSE(Logged(settings.attributionKey));
}

TEST_F(StartUp, ASocialSdkThatFailsToStartIsLoggedAndReportsNothing) {
  services::SocialSdk::Instance().script.initSucceeds = false;
  Start();
  Step(30);
  EXPECT_TRUE(Logged("Failed to Initialize the Social SDK"));
  // Init stands alone in the record: the activation and tracking calls of a normal start do not
  // follow a failed one.
  EXPECT_EQ(services::SocialSdk::Instance().log().Names("call"), std::vector<std::string>{"Init"});
}

TEST_F(StartUp, ALaterLaunchSendsNoFirstStartAndTheDayReturnComesOnceFiveSecondsIn) {
  Start();
  // The first start on the device is recorded by the day-return check, 5 s in.
  Step(60 * 6);
  // Still exactly 11:00:00 after six seconds of frames, so the wall clock moves only when a test
  // advances it.
  EXPECT_EQ(saved->GetString("StartDateTime"), "2026-03-02 11:00:00");
  // 30 hours after 11:00 on 2 March is 17:00 on 3 March, the following day.
  wallClock->Advance(30 * 3600);
  Relaunch();
  Start();
  EXPECT_FALSE(Logged(" Event: init_sdk_first"));
  Step(60 * 4);
  // Four seconds into the second run the check is not yet due; two more seconds take it past the
  // five-second mark.
  EXPECT_FALSE(Logged(" Event: day1_return"));
  Step(60 * 2);
  EXPECT_TRUE(Logged(" Event: day1_return"));
  EXPECT_EQ(saved->GetInt("day1_return", 0), 1);
  // The day-return event was queued, and this further event sends it along. The service therefore
  // receives the older one first.
  SDKMgr::Instance()->Event2("after");
  Step();
  EXPECT_EQ(ServiceEvents(), (std::vector<std::string>{"day1_return", "after"}));

  // A third run on the same day finds day1_return already saved as 1 and does not report it again.
  Relaunch();
  Start();
  Step(60 * 6);
  EXPECT_FALSE(Logged(" Event: day1_return"));
}

TEST_F(StartUp, ASecondInitInTheSameRunChangesNothing) {
  Start();
  const std::size_t lineCount = Lines().size();
  int openedAgain = 0;
  SDKMgr::Instance()->InitSDK(sdk, SDKConfig::Instance(), [&] { ++openedAgain; });
  // The second call's callback is dropped and not run at once, so a caller cannot count on it to
  // open the app twice.
  EXPECT_EQ(openedAgain, 0);
  EXPECT_EQ(Lines().size(), lineCount);
  EXPECT_EQ(services::StatsSdk::Instance().log().Names("call").size(), 1u);
}

TEST_F(StartUp, FirstPlayIsTrueThroughTheFirstRunThatAsksAndFalseAfter) {
  const engine::Ref<SDKMgr> facade = SDKMgr::Instance();
  EXPECT_FALSE(saved->HasKey("FirstPlay"));
  EXPECT_TRUE(facade->IsFirstPlay());
  // The flag is saved at the first question, yet the answer stays true for the rest of this run.
  // Only the relaunched run takes the saved 1 as its answer.
  EXPECT_EQ(saved->GetInt("FirstPlay", 0), 1);
  EXPECT_TRUE(facade->IsFirstPlay());
  Relaunch();
  EXPECT_FALSE(SDKMgr::Instance()->IsFirstPlay());
}

TEST_F(StartUp, LevelStartIndexComesFromTheLevelReportsAndOutlivesTheRun) {
  SDKMgr::Instance()->LevelCompleted(3, 0.0f, "");
  // Completing level 3 stores 4, the level to start next. Failing level 2 afterwards leaves the 4
  // in place and does not lower it.
  EXPECT_EQ(saved->GetInt("LevelStartIndex", -1), 4);
  SDKMgr::Instance()->LevelFailed(2, 0.0f, "");
  EXPECT_EQ(saved->GetInt("LevelStartIndex", -1), 4);
  Relaunch();
  EXPECT_EQ(SDKMgr::Instance()->LevelStartIndex(), 4);
}

TEST_F(StartUp, AFetchCallbackFromAnotherThreadReachesTheGameOnItsThreadNextFrame) {
  Start();
  ASSERT_TRUE(StepUntil([&] { return sdk->fetched == 1; }));
  // Copied out of the gateway, so the other thread calls its own function object and does not
  // reach into the gateway's field.
  const HxSDK::RemoteConfig::RemoteConfigFetchCallBack callback =
      HxSDK::CloudMgr::Instance().CloudRemoteConfig.m_RemoteConfigFetchCallBack;
  std::thread([&] {
    callback(1);
    callback(0);
  }).join();
  // The thread has been joined, so both callbacks have returned, yet the game hears nothing until
  // a frame runs. The Step then adds one notice and not two, because status 1 is a failure and
  // only status 0 is passed on as a success.
  EXPECT_EQ(sdk->fetched, 1);
  Step();
  EXPECT_EQ(sdk->fetched, 2);
  EXPECT_TRUE(sdk->onMainThread);
}

struct AppConfigCase {
  const char* name;
  const char* text;  // nullptr: no file at all
  bool isTest;
  bool logOn;
  const char* line;
};

class AppConfigFile : public StartUp, public ::testing::WithParamInterface<AppConfigCase> {
 protected:
  void SetUp() override {
    StartUp::SetUp();
    // Turned on before each case, so a log that ends up off was switched off by start-up, and one
    // that is on after a bad file was left alone.
    engine::Log::SetEnabled(true);
  }
};

TEST_P(AppConfigFile, SetsTheTestUnitsAndTheLogOrWarnsWithThePlace) {
  // A shipped folder of the test's own, holding only this appConfig.json.
  const std::filesystem::path shipped = tempDir() / "shipped";
  std::filesystem::create_directories(shipped);
  if (GetParam().text) std::ofstream(shipped / "appConfig.json") << GetParam().text;
  // Points start-up at the test's folder; in the Missing case the folder exists but holds no file.
  HxSDK::SdkTools::SetDataFolder(shipped);
  Start();
  EXPECT_EQ(SDKConfig::Instance().IsTest(), GetParam().isTest);
  EXPECT_EQ(engine::Log::IsEnabled(), GetParam().logOn);
  EXPECT_TRUE(Logged(GetParam().line)) << GetParam().line;
  // The flag alone is not enough: the selected banner unit has to follow it.
  EXPECT_EQ(SDKConfig::Instance().BannerID1(), GetParam().isTest
                                                   ? SDKConfig::Instance().t_BannerID1()
                                                   : SDKConfig::Instance().r_BannerID1());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AppConfigFile,
    ::testing::Values(AppConfigCase{"TestAds", R"({"IsTestAd": true, "LogEnable": true})", true,
                                    true, "HxSDK: 正在使用测试广告"},
                      AppConfigCase{"NoLogSwitch", R"({"IsTestAd": false})", false, false,
                                    "HxSDK: 正在使用正式广告"},
                      AppConfigCase{"Malformed", "{\"IsTestAd\": true,\n \"LogEnable\": tru }",
                                    false, true,
                                    "HxSDK: AppConfig is null: not JSON at line 2, column"},
                      AppConfigCase{"WrongType", R"({"IsTestAd": "yes", "LogEnable": true})", false,
                                    true,
                                    "HxSDK: AppConfig is null: \"IsTestAd\" is not true or false"},
                      AppConfigCase{"Missing", nullptr, false, true, "HxSDK: AppConfig is null"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
