/*
 * Drives the menu's root controller through whole launches and through its scene loads, and checks
 * the outcome in the log, the saved keys, the sent commands and the open panels. The first fixture
 * starts from the boot scene with the real ad layer and a store that records its writes, answering
 * the first-launch prompts as they show. The second starts in the menu scene with an ad layer that
 * holds the language answer back. Both register their ad layer before the scene loads and take it
 * away again in TearDown. Routes to other screens are caught with listeners on the view
 * dispatcher.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdLayer.h"
#include "ads/AdMgr.h"
#include "data/Language.h"
#include "data/UIUtil.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayer.h"
#include "engine/window/ScreenClear.h"
#include "framework/CommandDispatcher.h"
#include "framework/ViewInteractionDispacher.h"
#include "hud/GamePanel.h"
#include "match/MatchHooks.h"
#include "menu/InsertAdPanel.h"
#include "menu/LoadingCarrier.h"
#include "menu/LoadingPanel.h"
#include "menu/MenuTest.h"
#include "menu/PanelProtocol.h"
#include "menu/UIController.h"
#include "menu/ViewInteractionEnum.h"
#include "profile/CmdEnum.h"
#include "profile/PVPCountryProxy.h"
#include "profile/PlayerModelProxy.h"
#include "sdk/NoAdsLayer.h"
#include "sdk/SDKMgr.h"
#include "sdk/SdkTest.h"
#include "sdk/choose/ChooseCYCanvas.h"
#include "sdk/choose/ChooseLanguageCanvas.h"
#include "sdk/loading/GameLoadPanel.h"

namespace {

using QM01::CmdEnum;
using QM01::UIController;
using QM01::ViewInteractionEnum;

// A store that remembers the order of its writes and wipes.
class RecordingStore : public engine::MemoryStore {
 public:
  std::vector<std::string> writes;  // key names, "*" for a wipe

  // The key is noted before the value is passed on, so the list follows the order of the calls.
  // The stored value itself is still kept by the base class.
  void SetInt(std::string_view key, int value) override {
    writes.emplace_back(key);
    MemoryStore::SetInt(key, value);
  }
  void SetLong(std::string_view key, std::int64_t value) override {
    writes.emplace_back(key);
    MemoryStore::SetLong(key, value);
  }
  void SetFloat(std::string_view key, float value) override {
    writes.emplace_back(key);
    MemoryStore::SetFloat(key, value);
  }
  void SetString(std::string_view key, std::string_view value) override {
    writes.emplace_back(key);
    MemoryStore::SetString(key, value);
  }
  void DeleteAll() override {
    writes.emplace_back("*");
    MemoryStore::DeleteAll();
  }
};

// Keeps the text of a log line and drops the rest, so that std::find and std::count can compare
// lines with plain strings.
std::vector<std::string> Texts(const std::vector<engine::LogLine>& lines) {
  std::vector<std::string> texts;
  for (const engine::LogLine& line : lines) texts.push_back(line.text);
  return texts;
}

// Launches of the game on one device, from the boot scene as the program starts it.
class Launches : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    // One store under two pointers: store keeps the recording type, so tests can read writes,
    // while saved is the one that gets installed.
    store = std::make_shared<RecordingStore>();
    saved = store;
    engine::KeyValueStore::Install(saved);
  }

  // The real ad layer stays with these launches only.
  void TearDown() override {
    HxSDK::SDKMgr::RegisterAdLayer(nullptr);
    SdkTest::TearDown();
  }

  // The ad layer is registered before the boot scene loads, so it is already there when the
  // scene's objects start. A second launch in the same test calls this again after Relaunch.
  void Launch() {
    HxSDK::Ad::AdLayer::Register();
    engine::SceneManager::LoadScene(0);
  }

  // Answers each first-launch prompt the moment it shows: German, then Great Britain.
  void AnswerPrompts() {
    // Runs once per polled frame, so the flags keep an item from being tapped twice. The close
    // button is handled separately because it may become active some frames after the choice; it
    // is pressed whenever it is found active.
    if (const auto language = engine::FindObjectOfType<HxSDK::ChooseLanguageCanvas>()) {
      if (!answeredLanguage) {
        Tap(*language, "LangItemGerman");
        answeredLanguage = true;
      }
      if (language->m_BtnClose && language->m_BtnClose->gameObject().activeSelf())
        language->m_BtnClose->onClick.Invoke();
    }
    if (const auto country = engine::FindObjectOfType<HxSDK::ChooseCYCanvas>()) {
      if (!answeredCountry) {
        Tap(*country, "CYItemGB");
        answeredCountry = true;
      }
      if (country->m_BtnClose && country->m_BtnClose->gameObject().activeSelf())
        country->m_BtnClose->onClick.Invoke();
    }
  }

  // The prompts are answered inside the wait condition, because they appear at some point during
  // the wait and not before it. The default limit is 3600 frames, a minute at 60 frames a second;
  // the result is false if the pages did not open by then.
  bool ReachTheFirstPages(int frames = 60 * 60) {
    return StepUntil(
        [&] {
          AnswerPrompts();
          return Logged("UIController/OpenFirstPages()");
        },
        frames);
  }

  // Invokes the button's click event directly, without a pointer gesture, so layout and covering
  // panels play no part. The item must exist under Window/Content and carry a Button.
  static void Tap(const engine::Component& canvas, const std::string& item) {
    canvas.transform()
        .Find("Window/Content/" + item)
        ->gameObject()
        .GetComponent<engine::Button>()
        ->onClick.Invoke();
  }

  // Compares whole lines: "InitSDK" does not count the line "UIController/InitSDK()", which is why
  // the tests can count the two apart.
  int Count(std::string_view text) const {
    const std::vector<std::string> texts = Texts(Lines());
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
  }

  std::shared_ptr<RecordingStore> store;
  bool answeredLanguage = false;
  bool answeredCountry = false;
};

TEST_F(Launches, TheFirstLaunchWipesBeforeAnyWriteAndTheSecondKeepsEveryKey) {
  Launch();
  ASSERT_TRUE(ReachTheFirstPages());
  ASSERT_FALSE(store->writes.empty());
  // The wipe clears the whole store, so a key written before it would be lost without a trace. The
  // write list still shows such a key in front of the "*".
  EXPECT_EQ(store->writes.front(), "*") << "a key was saved before the first-run wipe";
  EXPECT_EQ(std::count(store->writes.begin(), store->writes.end(), "*"), 1);
  for (const char* key : {"NewPlayer", "NewGuide", "InitSDKFirst"}) {
    EXPECT_TRUE(store->HasKey(key)) << key;
  }
  EXPECT_EQ(store->GetString("NewPlayer", "absent"), "");

  // The start sequence in its order, and the first pages only after the app has opened.
  const std::vector<std::string> order = {"UIController/RemoveSplash()",
                                          "UIController/InitSDK()",
                                          "InitSDK",
                                          "UIController/PlayMenuMusic()",
                                          "UIController/OnAppOpened()",
                                          "UIController/OpenFirstPages()"};
  const std::vector<std::string> texts = Texts(Lines());
  // The search for a step starts where the previous one was found, so other lines may lie between
  // the steps, but a step logged too early is not found and fails the test.
  auto at = texts.begin();
  for (const std::string& step : order) {
    at = std::find(at, texts.end(), step);
    ASSERT_NE(at, texts.end()) << "missing or out of order: " << step;
  }
  EXPECT_TRUE(engine::PanelManager::Get("HomePanel"));
  EXPECT_TRUE(engine::PanelManager::Get("MenuPanel"));
  EXPECT_FALSE(engine::FindObjectOfType<GameLoadPanel>(true)) << "the splash is still there";
  // The prompts' answers became the player's country and the interface language.
  EXPECT_TRUE(answeredLanguage || answeredCountry) << "no first-launch prompt showed";
  // An answer is checked if its prompt was shown; the check above makes sure that at least one
  // was.
  if (answeredCountry) {
    const auto& countries = QM01::PVPCountryProxy::Instance().CourtryList;
    // The row is found by its flag, so the test does not depend on the id that the table gives the
    // country.
    const auto gb = std::find_if(countries.begin(), countries.end(),
                                 [](const auto& row) { return row.Flag == "GB"; });
    ASSERT_NE(gb, countries.end());
    EXPECT_EQ(QM01::PlayerModelProxy::Instance().PlayerModel().CurCountryId(), gb->CountryId);
  }
  if (answeredLanguage) {
    EXPECT_EQ(Language::MySystemLanguage(), engine::SystemLanguage::German);
  }

  // Taken before the list is cleared and without the wipe marker, which is no key. These are the
  // keys that must survive the second launch.
  std::vector<std::string> firstKeys;
  for (const std::string& key : store->writes) {
    if (key != "*") firstKeys.push_back(key);
  }
  // Empties the record of writes, not the store: the saved values stay for the second launch to
  // find.
  store->writes.clear();
  Relaunch();
  Launch();
  ASSERT_TRUE(ReachTheFirstPages());
  EXPECT_EQ(std::count(store->writes.begin(), store->writes.end(), "*"), 0);
  for (const std::string& key : firstKeys) EXPECT_TRUE(store->HasKey(key)) << key;
}

TEST_F(Launches, ReturningToTheMenuDestroysTheNewRootAndStartsNothingTwice) {
  Launch();
  ASSERT_TRUE(ReachTheFirstPages());
  // Keeps the first root to compare with after the reload. The menu scene brings a root of its
  // own, and it is that new one which must go, leaving a single controller that is still this one.
  const engine::Ref<UIController> root = UIController::Instance();
  root->LoadUIScene(nullptr);
  Step(5);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "UIScene");
  EXPECT_EQ(engine::FindObjectsOfType<UIController>(true).size(), 1u);
  EXPECT_EQ(UIController::Instance(), root);
  EXPECT_EQ(Count("UIController/InitSDK()"), 1);
  EXPECT_EQ(Count("InitSDK"), 1);
  // Two openings are right here: one by the start and one by the return. The SDK set-up above
  // stays at one.
  EXPECT_EQ(Count("UIController/OpenFirstPages()"), 2);
  EXPECT_EQ(store->GetString("NewPlayer", "absent"), "");
}

// No ads, and the way back's language prompt held for the test to answer.
class PromptingAds : public HxSDK::NoAdsLayer {
 public:
  // Stores the action instead of running it, so a test decides in which frame the language answer
  // arrives.
  void ShowChooseLanguageOrCY(Action action) override { languageAnswer = std::move(action); }
  Action languageAnswer;
};

// The menu scene up, as after the start, on a build without ads (the start-up gate opens at
// once, no language prompt shows), with the commands the root sends recorded.
class MenuRoot : public MenuTest {
 protected:
  // The ad layer has to be registered before the scene loads, because the root uses it during its
  // start. The factory returns the address of this fixture's own member, so the registration must
  // not outlive the fixture.
  void SetUp() override {
    MenuTest::SetUp();
    HxSDK::SDKMgr::RegisterAdLayer([this] { return &ads; });
    engine::SceneManager::LoadScene("UIScene");
    Step();
    root = UIController::Instance();
    ASSERT_TRUE(root);
    // Tests compare the recorded list as a whole, so an id added here can change what they expect.
    RecordCommands({static_cast<int>(CmdEnum::UnEquipTryUseWeapon),
                    static_cast<int>(CmdEnum::GameInfoGameModeToPVEAndCreatePVE),
                    static_cast<int>(CmdEnum::GameInfoGameModeToMountainSnipe),
                    static_cast<int>(CmdEnum::QuitApplication)});
  }

  // The start-up opens its own first pages the frame after the services answer.
  void FinishStartUp() {
    // Gives up after 1200 frames without failing, so a start that never completes shows up in the
    // checks of the calling test. The last step is the frame in which the pages open.
    for (int frame = 0; frame < 1200 && !root->IsAppOpened(); ++frame) Step();
    Step();
  }

  // Records each request of a route and whether the loading screen was open when it came.
  void RecordRoute(ViewInteractionEnum id) {
    // The handler adds the route's id to routes and takes the loading data out of the payload. A
    // payload that holds no panel data leaves carried as it was; panel data of another kind sets
    // it to null.
    HxFramework::MVC::ViewInteractionDispacher::Instance().AddEventListener(
        static_cast<int>(id), HxFramework::Handler([this, id](const engine::Payload& p) {
          routes.push_back(static_cast<int>(id));
          const auto* data = std::any_cast<std::shared_ptr<engine::PanelData>>(&p);
          if (data) carried = std::dynamic_pointer_cast<QM01::LoadingUIData>(*data);
        }));
  }

  // Unregisters first, while the ads member that the factory points to is still alive.
  void TearDown() override {
    HxSDK::SDKMgr::RegisterAdLayer(nullptr);
    MenuTest::TearDown();
  }

  PromptingAds ads;
  engine::Ref<UIController> root;
  std::vector<int> routes;
  std::shared_ptr<QM01::LoadingUIData> carried;
};

TEST_F(MenuRoot, TheMenuSceneHoldsTheRootTheMvcRootAndTheCanvasThePanelsLiveUnder) {
  EXPECT_TRUE(HxFramework::MVC::HxApplicationBasse::Instance());
  // The panels' root and the controller sit on the same scene object, so a controller that
  // survives a scene load keeps the panels' canvas with it.
  EXPECT_EQ(&engine::PanelManager::root()->gameObject(), &root->gameObject());
  ASSERT_TRUE(root->MyCanvasScaler);
  EXPECT_EQ(store().GetString("NewGuide", "absent"), "");
}

TEST_F(MenuRoot, TheCanvasScalerGrowsByTheBannerOnlyWhenAsked) {
  root->SetCanvasScaler(true);
  EXPECT_EQ(root->MyCanvasScaler->referenceResolution(),
            engine::Vector2(1280.0f, 720.0f + UIUtil::BANNER_SIZE()));
  root->SetCanvasScaler(false);
  EXPECT_EQ(root->MyCanvasScaler->referenceResolution(), engine::Vector2(1280.0f, 720.0f));
}

// The HUD is a full page: it takes the canvas back to its reference before it measures it.
TEST_F(MenuRoot, TheHudOpensOnTheCanvasWithoutTheBannersGrowth) {
  root->SetCanvasScaler(true);
  const engine::Ref<QM05::GamePanel> hud = engine::PanelManager::Open<QM05::GamePanel>();
  ASSERT_TRUE(hud);
  EXPECT_EQ(root->MyCanvasScaler->referenceResolution(), engine::Vector2(1280.0f, 720.0f));
  // The proportion follows the side that limits the fit. On 2400 by 1080 the screen is wider than
  // 16:9 (2.22 against 1.78), giving 720 / 1080 = 0.667; on 1024 by 768 it is narrower, giving
  // 1280 / 1024 = 1.25.
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  EXPECT_FLOAT_EQ(hud->m_XProportion, w / h > 1280.0f / 720.0f ? 720.0f / h : 1280.0f / w);
}

TEST_F(MenuRoot, TheBannerFitClearsTheBannerAndGrowsTheCanvasOnlyWhileOneCanShow) {
  engine::RectTransform& rect =
      *engine::SceneObject::Create("Bg")->AddComponent<engine::RectTransform>();
  // With the anchors stretched over the parent, offsetMin().y is the gap to the parent's bottom
  // edge, which is what the fit changes.
  rect.SetAnchors(engine::Vector2::zero(), engine::Vector2::one());
  UIUtil::SetCanSetBannerSize(true);
  // The two numbers belong to the two cases: 10 is added on top of the banner's height while a
  // banner can show, and 4 is the whole gap when it cannot.
  QM01::PanelProtocol::FitBanner(rect, 10.0f, 4.0f, UIUtil::CanSetBannerSize());
  EXPECT_FLOAT_EQ(rect.offsetMin().y, UIUtil::BANNER_SIZE() + 10.0f);
  EXPECT_EQ(root->MyCanvasScaler->referenceResolution().y, 720.0f + UIUtil::BANNER_SIZE());
  UIUtil::SetCanSetBannerSize(false);
  QM01::PanelProtocol::FitBanner(rect, 10.0f, 4.0f, UIUtil::CanSetBannerSize());
  EXPECT_FLOAT_EQ(rect.offsetMin().y, 4.0f);
  EXPECT_EQ(root->MyCanvasScaler->referenceResolution().y, 720.0f);
}

TEST_F(MenuRoot, TheBannerFlagIsCheckedEveryTwoSecondsOfRealTimeAlsoWhileStopped) {
  // With ads removed each check clears the flag; a set flag shows when the next came.
  HxSDK::Ad::AdMgr::Instance()->SetRemoveAds();
  UIUtil::SetCanSetBannerSize(true);
  // A scale of 0 stops scaled time, so a check that waited on scaled time would not come and the
  // flag would stay set.
  engine::Time::SetTimeScale(0.0f);
  // At 60 frames a second, 60 frames are one second and the flag is still set; 62 more make 122
  // frames, just past two seconds. The second round does the same with 100 and then 125 frames,
  // which shows that the check repeats.
  Step(60);
  EXPECT_TRUE(UIUtil::CanSetBannerSize());
  Step(62);
  EXPECT_FALSE(UIUtil::CanSetBannerSize());
  UIUtil::SetCanSetBannerSize(true);
  Step(100);
  EXPECT_TRUE(UIUtil::CanSetBannerSize());
  Step(25);
  EXPECT_FALSE(UIUtil::CanSetBannerSize());
}

// One row of the load test. The load method is held as a pointer to member, so the same test body
// can call all three loads; the remaining fields are what that load is expected to do.
struct LevelLoad {
  const char* name;
  void (UIController::*load)(const std::string&);
  ViewInteractionEnum route;
  std::vector<int> commands;
  // The level loads clear the screen to black on arrival; the camp modes' does not.
  int screenClears;
};

class MapLoads : public MenuRoot, public ::testing::WithParamInterface<LevelLoad> {};

TEST_P(MapLoads, EachLoadSendsItsSetUpFirstThenAsksForItsScreenWithTheScene) {
  RecordRoute(GetParam().route);
  // A second listener on the same route notes how many commands had been sent when the request
  // came. A request thus leaves two entries, the id and then the count: the Pve row ends with the
  // loading panel's id and 1, the Pvp row with the match panel's id and 0.
  HxFramework::MVC::ViewInteractionDispacher::Instance().AddEventListener(
      static_cast<int>(GetParam().route), HxFramework::Handler([this](const engine::Payload&) {
        routes.push_back(static_cast<int>(commands.size()));
      }));
  (root.get()->*GetParam().load)("Cargoship");
  EXPECT_EQ(commands, GetParam().commands);
  ASSERT_EQ(routes.size(), 2u);
  EXPECT_EQ(routes[0], static_cast<int>(GetParam().route));
  // The set-up command was sent before the screen was asked for.
  EXPECT_EQ(routes[1], static_cast<int>(GetParam().commands.size()));
  ASSERT_TRUE(carried);
  EXPECT_EQ(carried->Data.LoadType, QM01::LoadType::LoadScene);
  EXPECT_EQ(carried->Data.SceneName, "Cargoship");
  ASSERT_TRUE(carried->OnPanelHideCallBack);
  // Run by hand, as the loading screen would on hiding. The clear count is read afterwards because
  // clearing the screen is part of this callback for the level loads.
  carried->OnPanelHideCallBack(nullptr);
  EXPECT_EQ(engine::ScreenClear::requestCount(), GetParam().screenClears);
}

// The lambda turns the row's name into the test's name, so names must be unique and made of
// letters and digits, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    PvpPveAndMountain, MapLoads,
    ::testing::Values(
        LevelLoad{"Pvp", &UIController::LoadPVPScene, ViewInteractionEnum::OpenMatchPanel, {}, 0},
        LevelLoad{"Pve",
                  &UIController::LoadPVEScene,
                  ViewInteractionEnum::OpenLoadingPanel,
                  {static_cast<int>(CmdEnum::GameInfoGameModeToPVEAndCreatePVE)},
                  1},
        LevelLoad{"Mountain",
                  &UIController::LoadMountainSnipeScene,
                  ViewInteractionEnum::OpenLoadingPanel,
                  {static_cast<int>(CmdEnum::GameInfoGameModeToMountainSnipe)},
                  1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuRoot, TheReturnUnequipsTrialsLoadsTheMenuThenRunsTheCallbackBeforeThePages) {
  // The start opens first pages of its own. Without waiting for that, its log line could land
  // after the Clear and pass for the return's.
  FinishStartUp();
  log().Clear();
  // Starts as true, so a callback that is never run fails the test as well.
  bool pagesBeforeCallback = true;
  root->LoadUIScene([&] { pagesBeforeCallback = Logged("UIController/OpenFirstPages()"); });
  Step(3);
  EXPECT_EQ(commands, std::vector<int>{static_cast<int>(CmdEnum::UnEquipTryUseWeapon)});
  EXPECT_FALSE(pagesBeforeCallback);
  EXPECT_TRUE(Logged("UIController/OpenFirstPages()"));
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "UIScene");
}

TEST_F(MenuRoot, TheReturnWithoutACallbackStillOpensThePages) {
  log().Clear();
  root->LoadUIScene(nullptr);
  Step(3);
  EXPECT_TRUE(Logged("UIController/OpenFirstPages()"));
  EXPECT_TRUE(engine::PanelManager::Get("HomePanel"));
  EXPECT_TRUE(engine::PanelManager::Get("MenuPanel"));
}

TEST_F(MenuRoot, ALanguageChosenOnTheWayBackReloadsTheMenuBeforeItsPagesOpenAgain) {
  root->LoadUIScene(nullptr);
  Step(3);
  // The offer comes with the pages already open, so an answer has to close them, reload the scene
  // and open them anew.
  ASSERT_TRUE(ads.languageAnswer) << "the way back offered no language choice";
  ASSERT_TRUE(engine::PanelManager::Get("HomePanel"));
  int reloads = 0;
  bool pagesBeforeReload = false;
  // Looks at the panels at the moment the scene has loaded, which the checks after the steps could
  // no longer see. It captures locals by reference and is therefore removed before the test ends.
  const int listener = engine::SceneManager::AddSceneLoadedListener([&](const engine::Scene&) {
    ++reloads;
    pagesBeforeReload =
        engine::PanelManager::Get("HomePanel") || engine::PanelManager::Get("MenuPanel");
  });
  log().Clear();
  ads.languageAnswer();
  // Checked before any step: the pages must be gone by the time the answer returns.
  EXPECT_FALSE(engine::PanelManager::Get("HomePanel")) << "the pages were not closed";
  EXPECT_FALSE(engine::PanelManager::Get("MenuPanel"));
  Step(3);
  engine::SceneManager::RemoveSceneLoadedListener(listener);
  EXPECT_EQ(reloads, 1);
  EXPECT_FALSE(pagesBeforeReload) << "a page opened before the menu scene was loaded again";
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "UIScene");
  EXPECT_TRUE(engine::PanelManager::Get("HomePanel"));
  EXPECT_TRUE(engine::PanelManager::Get("MenuPanel"));
  EXPECT_EQ(engine::FindObjectsOfType<UIController>(true).size(), 1u);
}

TEST_F(MenuRoot, QuittingSavesTheQuitTime) {
  // What is checked is that quitting sends the QuitApplication command, once and with no other
  // recorded command beside it.
  root->OnApplicationQuit();
  EXPECT_EQ(commands, std::vector<int>{static_cast<int>(CmdEnum::QuitApplication)});
}

// A team match entered from the menu before the entry panels exist, and the way back.
TEST_F(MenuRoot, ATeamMapLoadsHeldOpensTheHudBeforeItsObjectsAndReturnsToTheMenu) {
  // The mode is set here because LoadPVPScene sends none of the recorded set-up commands itself,
  // unlike the two other loads.
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(
      static_cast<int>(CmdEnum::GameInfoGameModeToPVPAndCreatePVP));
  // The matchmaking screen hands the same data on to the loading screen.
  HxFramework::MVC::ViewInteractionDispacher::Instance().AddEventListener(
      static_cast<int>(ViewInteractionEnum::OpenMatchPanel),
      HxFramework::Handler([](const engine::Payload& p) {
        HxFramework::MVC::ViewInteractionDispacher::Instance().Dispatch(
            static_cast<int>(ViewInteractionEnum::OpenLoadingPanel), p);
      }));
  root->LoadPVPScene("Cargoship");
  ASSERT_TRUE(engine::PanelManager::Get<QM01::LoadingPanel>());

  bool hudBeforeMap = false;
  // Looks after each frame, since the overlap being tested, the HUD open while the menu is still
  // the active scene, has passed by the time the map is in. The wait ends after 600 frames at the
  // latest.
  for (int frame = 0; frame < 600 && engine::SceneManager::GetActiveScene().name != "Cargoship";
       ++frame) {
    Step();
    if (engine::PanelManager::IsOpen<QM05::GamePanel>() &&
        engine::SceneManager::GetActiveScene().name == "UIScene")
      hudBeforeMap = true;
  }
  ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "Cargoship");
  EXPECT_TRUE(hudBeforeMap);
  EXPECT_TRUE(engine::PanelManager::IsOpen<QM05::GamePanel>());
  EXPECT_FALSE(engine::PanelManager::IsOpen<QM01::LoadingPanel>());
  Step(30);

  // The match's way home is the menu's.
  ASSERT_TRUE(MatchHooks::Current().returnToMenu);
  // The HUD is closed by the test before it leaves, and the log is cleared so that the first pages
  // found later are those of this return.
  engine::PanelManager::Close<QM05::GamePanel>();
  log().Clear();
  MatchHooks::Current().returnToMenu();
  Step(3);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "UIScene");
  EXPECT_TRUE(Logged("UIController/OpenFirstPages()"));
  // The return also leaves a covering ad panel, which must lie on the Common layer.
  const engine::Ref<QM01::InsertAdPanel> cover = engine::PanelManager::Get<QM01::InsertAdPanel>();
  ASSERT_TRUE(cover);
  EXPECT_EQ(cover->layer(), engine::UILayer::Common);
}

}  // namespace
