/*
 * Opens the developer scene "TestSDK" and checks what its buttons cause, then loads the smaller
 * consent, cloud and self-ads scenes and checks what each shows or leaves alone. The shared
 * fixture loads the scene, lets it run and fires a button's click event by name; checks then read
 * the logged lines, the network's call records or the objects now in the scene. The button suite
 * sends its cases through one body, which opens the scene, clears the captured lines, presses,
 * runs a second of frames and hands over to the check stored in the case. A check may press again
 * or advance further, so times inside it add to what has already passed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/selfads/SelfAdsTest.h"
#include "ads/testscene/Test.h"
#include "ads/testscene/TestCloud.h"
#include "ads/testscene/TestSDK.h"
#include "ads/testscene/TestSelfAds.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/cloud/CloudMgr.h"
#include "sdk/loading/OpenAppLoading.h"
#include "sdk/loading/SdkLoading.h"
#include "sdk/privacy/SdkGDPRConsentDialog.h"
#include "sdk/privacy/TermsOfServiceDialog.h"
#include "services/AnalyticsService.h"

using HxSDK::TestSDK;
using HxSDK::SelfAds::FullCenterSelfAdsPanel;
using HxSDK::SelfAds::FullSelfAdsPanel;
using HxSDK::SelfAds::MoreSelfAdsPanel;
using HxSDK::SelfAds::SdkSelfAds;

namespace {

// The using lines make these base members public here. The lambdas in the case table are not
// members of the fixture and reach it only through a TestScene reference or its static functions,
// so they need that access.
class TestScene : public SelfAdsTest {
 public:
  using SelfAdsTest::Logged;
  using SelfAdsTest::network;
  using SelfAdsTest::StoreOpened;

  // The developer scene, started as a developer would open it.
  engine::Ref<TestSDK> Open() {
    // Both values are stored before the load, so they are in place for anything that reads them
    // while the scene starts.
    saved->SetInt("ChooseLanguage", 1);
    saved->SetInt("ChooseCY", 1);
    engine::SceneManager::LoadScene("TestSDK");
    // These three seconds count towards later waits: a button pressed right after Open is pressed
    // three seconds into the scene. The lookup below can come back empty, so callers assert the
    // result before they use it.
    Advance(3.0f);
    return engine::FindObjectOfType<TestSDK>();
  }
  // Invokes the click event directly, with no pointer or touch in between. ASSERT_TRUE returns
  // from this function only, so when a button is missing the test is marked as failed but its
  // caller still goes on to the next line.
  static void Press(TestSDK& board, const std::string& name) {
    const auto button = board.transform().Find("Buttons/" + name);
    ASSERT_TRUE(button) << name;
    button->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
  }
  // Counts the self ads placed under the board's own panel. This tells apart where an ad went: the
  // icon case expects 2 here after one press, while the canvas case expects 0 here although one ad
  // exists in the scene.
  static int Under(const TestSDK& board) {
    return static_cast<int>(board.Panel->gameObject().GetComponentsInChildren<SdkSelfAds>().size());
  }
  // Counts matching records in the whole network log, with no cut at the moment of the press. An
  // expected 1 therefore also says that start-up did not make the same call.
  static int AnyCalls(const std::string& call) {
    const auto& records = network().log().records();
    return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const auto& r) {
      return r.kind == "call" && r.name == call;
    }));
  }
};

TEST_F(TestScene, StartsTheSdkAndFillsTheWidthField) {
  const auto board = Open();
  ASSERT_TRUE(board);
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "width:1280 height:720"));
  // The field already holds 640 before anybody types. The UpdateBannerWidth case relies on this,
  // as it presses its button without filling the field and looks for 640 in the log.
  EXPECT_EQ(board->width->text(), "640");
  EXPECT_TRUE(Logged("onAppOpenedAction"));
  EXPECT_TRUE(Logged("InitSDK"));
}

// Every handler has its button in the scene.
TEST_F(TestScene, EveryHandlerHasAButton) {
  const auto board = Open();
  ASSERT_TRUE(board);
  // Goes from the handler table to the scene, so a handler added to the table needs an object
  // under "Buttons" with exactly the same name.
  for (const auto& [name, handler] : TestSDK::Handlers())
    EXPECT_TRUE(board->transform().Find("Buttons/" + name)) << name;
}

// The name serves twice, as the object to find under "Buttons" and as the suffix of the test's
// name. It must therefore be unique in the table and hold only characters that GoogleTest accepts
// in a test name.
struct ButtonCase {
  const char* name;
  std::function<void(TestScene&, TestSDK&)> check;  // after the press and a second of frames
};

class TestSceneButton : public TestScene, public ::testing::WithParamInterface<ButtonCase> {
 public:
  using TestScene::Advance;
};

TEST_P(TestSceneButton, DoesWhatItSays) {
  const auto board = Open();
  ASSERT_TRUE(board);
  // Drops what the start of the scene logged. Without this a case could pass on a line from
  // start-up, before its button was pressed.
  lines->Clear();
  TestSDK& alive = *board;  // a scene load ends the board, and the check then leaves it alone
  Press(alive, GetParam().name);
  Advance(1.0f);
  GetParam().check(*this, alive);
}

// Builds the check for cases that need one logged text only. The lambda captures nothing, so the
// argument has to be a literal or something else that is visible without a capture.
#define LOGGED(text) [](TestScene& t, TestSDK&) { EXPECT_TRUE(t.Logged(text)) << text; }

INSTANTIATE_TEST_SUITE_P(
    Buttons, TestSceneButton,
    ::testing::
        Values(
            ButtonCase{"Rate", LOGGED("Rate: dev.studio.fps")},
            ButtonCase{"ShowFullads",
                       [](TestScene& t, TestSDK&) {
                         EXPECT_TRUE(t.Logged("Interstitial IsLoaded: "));
                         // The error line is looked for only now, eleven seconds after the press:
                         // one from the test body and ten from here.
                         t.Advance(10.0f);
                         EXPECT_TRUE(t.Logged(engine::LogLevel::Error, "CCCCCCC"));
                       }},
            ButtonCase{"ShowReward", LOGGED("Reward IsLoaded: ")},
            // The resume ad waits for the first 20 s of a run to pass.
            ButtonCase{"ShowAppOpen",
                       [](TestScene& t, TestSDK& board) {
                         // The body's own press came three seconds after the load, inside the
                         // wait. Three seconds from Open, one from the body and these twenty make
                         // 24, so the second press falls after the wait.
                         t.Advance(20.0f);
                         TestScene::Press(board, "ShowAppOpen");
                         // A short step is enough for the loading object to appear, and it is
                         // looked at while it is still active. The pointer is tested first because
                         // there may be no instance.
                         t.Advance(0.1f);
                         const auto loading = HxSDK::OpenAppLoading::Instance();
                         EXPECT_TRUE(loading && loading->gameObject().activeInHierarchy());
                       }},
            ButtonCase{"ShowBanner",
                       [](TestScene& t, TestSDK&) {
                         EXPECT_TRUE(t.Logged("Banner IsLoaded: "));
                         EXPECT_TRUE(t.Logged("AD: ShowAd, ADType: Banner"));
                       }},
            ButtonCase{"ShowBanner2", LOGGED("AD: ShowAd, ADType: Banner")},
            ButtonCase{"HideBanner", LOGGED("AD: HideAd, ADType: Banner")},
            ButtonCase{"GDPR",
                       [](TestScene&, TestSDK&) {
                         EXPECT_TRUE(engine::FindObjectOfType<HxSDK::SdkGDPRConsentDialog>());
                       }},
            ButtonCase{"TermService",
                       [](TestScene&, TestSDK&) {
                         EXPECT_TRUE(engine::FindObjectOfType<HxSDK::TermsOfServiceDialog>());
                       }},
            ButtonCase{"ShowPrivacy",
                       [](TestScene&, TestSDK&) {
                         EXPECT_TRUE(engine::FindObjectOfType<HxSDK::SdkGDPRConsentDialog>());
                       }},
            ButtonCase{"DisableEvent",
                       [](TestScene& t, TestSDK& board) {
                         EXPECT_FALSE(HxSDK::Analytics::Analytics::IsEnableAnalytics());
                         // Presses the opposite button as well, which covers both handlers in one
                         // case and leaves the static switch on when the case ends.
                         t.Press(board, "EnableEvent");
                         EXPECT_TRUE(HxSDK::Analytics::Analytics::IsEnableAnalytics());
                       }},
            ButtonCase{"EnableMediationTestSuite",
                       [](TestScene&, TestSDK&) {
                         // This button must not open the debugger, hence zero calls. The next case
                         // counts the same call name and expects one, which shows that the name is
                         // really recorded.
                         EXPECT_EQ(TestScene::AnyCalls("ShowMediationDebugger"), 0);
                       }},
            ButtonCase{"ShowMediationDebugger",
                       [](TestScene&, TestSDK&) {
                         EXPECT_EQ(TestScene::AnyCalls("ShowMediationDebugger"), 1);
                       }},
            ButtonCase{"UpdateBannerPosition",
                       [](TestScene& t, TestSDK& board) {
                         // The body's press used the fields as they stood. They are filled only
                         // now, so a second press is needed to send 12 and 34.
                         board.x->SetText("12");
                         board.y->SetText("34");
                         t.Press(board, "UpdateBannerPosition");
                         // Reads the layout back from the network for this banner's id, so the
                         // case proves that the numbers arrived there and were not just logged.
                         const auto rect = TestScene::network().GetBannerLayout(
                             services::AdFormat::Banner,
                             HxSDK::Config::SDKConfig::Instance().BannerID1());
                         EXPECT_EQ(rect.x, 12.0f);
                         EXPECT_EQ(rect.y, 34.0f);
                         EXPECT_TRUE(t.Logged(" x:12 y:34"));
                       }},
            ButtonCase{"UpdateBannerWidth",
                       [](TestScene& t, TestSDK&) {
                         EXPECT_TRUE(t.Logged("Set banner width:640"));
                         EXPECT_TRUE(t.Logged("banner RECT:"));
                         EXPECT_TRUE(t.Logged("width:640"));
                       }},
            ButtonCase{"ShowSelfFullAds",
                       [](TestScene&, TestSDK&) {
                         const auto panel = engine::FindObjectOfType<FullSelfAdsPanel>();
                         ASSERT_TRUE(panel);
                         EXPECT_EQ(panel->MaxCountDown(), 5.0f);
                       }},
            ButtonCase{"ShowFullCenterSelfAds",
                       [](TestScene&, TestSDK&) {
                         EXPECT_TRUE(engine::FindObjectOfType<FullCenterSelfAdsPanel>());
                       }},
            ButtonCase{"ShowSelfRewardAds",
                       [](TestScene& t, TestSDK&) {
                         const auto panel = engine::FindObjectOfType<FullSelfAdsPanel>();
                         ASSERT_TRUE(panel);
                         // Scaled time stands still while the panel is up, so a countdown that ran
                         // on it would never move. The advance below covers the full countdown, on
                         // top of the second the body has already run, before the close button is
                         // pressed.
                         EXPECT_EQ(engine::Time::timeScale(), 0.0f);
                         t.Advance(panel->MaxCountDown());
                         panel->transform()
                             .Find("BtnClose")
                             ->gameObject()
                             .GetComponent<engine::Button>()
                             ->onClick.Invoke();
                         EXPECT_TRUE(t.Logged("Get Self Ad Reward"));
                       }},
            ButtonCase{"ShowBannerSelfAds",
                       [](TestScene&, TestSDK& board) {
                         // Asserted rather than expected, because the lines below use the ad that
                         // was found and would have nothing to work on if the count were zero.
                         ASSERT_EQ(TestScene::Under(board), 1);
                         const auto banner =
                             board.Panel->gameObject().GetComponentInChildren<SdkSelfAds>();
                         // A pivot of (0.5, 0) is the middle of the bottom edge.
                         EXPECT_EQ(
                             banner->gameObject().GetComponent<engine::RectTransform>()->pivot(),
                             engine::Vector2(0.5f, 0.0f));
                       }},
            ButtonCase{
                "ShowBigBannerSelfAds",
                [](TestScene&, TestSDK& board) {
                  ASSERT_EQ(TestScene::Under(board), 1);
                  EXPECT_EQ(
                      board.Panel->gameObject().GetComponentInChildren<SdkSelfAds>()->_BannerSize(),
                      SdkSelfAds::BannerSize::MediumRectangle);
                }},
            ButtonCase{"ShowBannerSelfAdsCanvas",
                       [](TestScene&, TestSDK& board) {
                         // None under the panel but one in the whole scene: the two counts
                         // together show that the ad was placed outside the panel.
                         EXPECT_EQ(TestScene::Under(board), 0);
                         EXPECT_EQ(engine::FindObjectsOfType<SdkSelfAds>().size(), 1u);
                       }},
            ButtonCase{"ShowIconSelfAds",
                       [](TestScene&, TestSDK& board) { EXPECT_EQ(TestScene::Under(board), 2); }},
            ButtonCase{"ShowMoreSelfAds",
                       [](TestScene&, TestSDK&) {
                         EXPECT_TRUE(engine::FindObjectOfType<MoreSelfAdsPanel>());
                       }},
            ButtonCase{
                "ShowSelfAdMarket",
                [](TestScene&, TestSDK&) { EXPECT_TRUE(TestScene::StoreOpened("dev.studio.")); }},
            ButtonCase{
                "LoadMenuScene",
                [](TestScene& t, TestSDK&) {
                  // The load takes the board away, so this check leaves the board parameter
                  // unused. The new scene gets two seconds in all after the press to become the
                  // active one.
                  t.Advance(1.0f);
                  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Boot");
                }}),
    [](const auto& info) { return std::string(info.param.name); });

// The play button loads the scene at build position 1 in the background: this scene stays for the
// frame of the press, then the menu scene takes its place.
TEST_F(TestScene, ThePlayButtonLoadsTheSceneAtBuildPositionOneInPlaceOfThisOne) {
  const auto board = Open();
  ASSERT_TRUE(board);
  std::vector<engine::Scene> loaded;
  // The listener writes into a local vector by reference, so it must not outlive this test. It is
  // removed before the next ASSERT, which could otherwise return early and leave it registered
  // with a dead reference.
  const int listener = engine::SceneManager::AddSceneLoadedListener(
      [&](const engine::Scene& scene) { loaded.push_back(scene); });
  Press(*board, "LoadPlayScene");
  // No frame has run since the press, so a load that finished inside the click handler would
  // already show up here.
  EXPECT_TRUE(loaded.empty());
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "TestSDK");
  Advance(2.0f);
  engine::SceneManager::RemoveSceneLoadedListener(listener);
  ASSERT_FALSE(loaded.empty());
  EXPECT_EQ(loaded.front().buildIndex, 1);
  EXPECT_EQ(loaded.front().name, "UIScene");
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "UIScene");
  EXPECT_FALSE(engine::FindObjectOfType<TestSDK>()) << "the developer scene is gone";
}

// The three one-thing scenes.
TEST_F(TestScene, TheConsentSceneShowsTheDialogThenTheNotice) {
  // Loaded directly and not through Open, so this test does not write the two saved values that
  // Open sets.
  engine::SceneManager::LoadScene("TestSDKConsent");
  Step(2);
  EXPECT_TRUE(engine::FindObjectOfType<HxSDK::SdkGDPRConsentDialog>());
  EXPECT_TRUE(engine::FindObjectOfType<HxSDK::TermsOfServiceDialog>());
}

// The cloud scene makes a gateway of its own: the run's one, ready here as the SDK leaves it,
// stays as it was, and nothing asks the service anything.
TEST_F(TestScene, TheCloudSceneMakesAGatewayOfItsOwnAndStartsNothing) {
  HxSDK::CloudMgr& run = HxSDK::CloudMgr::Instance();
  // Both flags are raised by hand so that they differ from the false values expected of the
  // scene's own gateway. A scene that reset or shared the run's gateway would show in the checks
  // below.
  run.CloudInitialized = run.CloudInitializedAvailable = true;
  services::ServiceLog& service = services::AnalyticsService::Instance().log();
  // A count taken before the load, since the log may already hold calls. The last line compares
  // against it after two more seconds, which leaves time for a delayed call to appear.
  const std::size_t calls = service.Names("call").size();
  engine::SceneManager::LoadScene("TestSDKCloud");
  Step(2);
  const auto cloud = engine::FindObjectOfType<HxSDK::TestCloud>();
  ASSERT_TRUE(cloud);
  ASSERT_TRUE(cloud->Cloud());
  EXPECT_NE(cloud->Cloud(), &HxSDK::CloudMgr::Instance());
  EXPECT_FALSE(cloud->Cloud()->CloudInitialized);
  EXPECT_FALSE(cloud->Cloud()->CloudInitializedAvailable);
  EXPECT_EQ(&HxSDK::CloudMgr::Instance(), &run);
  EXPECT_TRUE(run.CloudInitialized);
  EXPECT_TRUE(run.CloudInitializedAvailable);
  Advance(2.0f);
  EXPECT_EQ(service.Names("call").size(), calls);
}

TEST_F(TestScene, TheSelfAdsSceneOpensMoreGamesWithTheExit) {
  engine::SceneManager::LoadScene("TestSDKSelfAds");
  Step(2);
  const auto panel = engine::FindObjectOfType<MoreSelfAdsPanel>();
  ASSERT_TRUE(panel);
  // activeInHierarchy also needs each parent to be active, so a button that is on inside a hidden
  // parent would fail here.
  EXPECT_TRUE(panel->transform().Find("ImgBg/BtnExit")->gameObject().activeInHierarchy());
}

}  // namespace
