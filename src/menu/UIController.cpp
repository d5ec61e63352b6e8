/*
 * Drives the menu's life from launch to quit and the scene changes between menu and maps. Awake
 * prepares the store and the panel root, then Start runs StartUp, which waits until the SDK
 * callback has applied the chosen country and language before it opens the first pages. A map load
 * goes out as a loading request whose arrival callback receives the held scene load, releases it
 * and opens the HUD. The way back runs as a sequence on MainThreadExecuter and can reload the menu
 * once more after a language or country choice.
 */
#include "menu/UIController.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "ads/AdMgr.h"
#include "data/Language.h"
#include "data/UIUtil.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EndOfFrame.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/NextFrame.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/WaitUntil.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayer.h"
#include "engine/window/ScreenClear.h"
#include "framework/CommandDispatcher.h"
#include "framework/ViewInteractionDispacher.h"
#include "hud/GamePanel.h"
#include "menu/AudioControl.h"
#include "menu/LoadingCarrier.h"
#include "menu/PanelProtocol.h"
#include "menu/ViewInteractionEnum.h"
#include "profile/CmdEnum.h"
#include "profile/PVPCountryProxy.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"
#include "sdk/MainThreadExecuter.h"
#include "sdk/SDKImp.h"
#include "sdk/SDKMgr.h"
#include "sdk/choose/ChooseCYCanvas.h"
#include "sdk/choose/ChooseLanguageCanvas.h"
#include "sdk/config/SDKConfig.h"
#include "sdk/loading/GameLoadPanel.h"

ENGINE_COMPONENT(QM01::UIController)

namespace QM01 {

namespace {

// The country row a chosen flag falls back to.
constexpr int kFallbackCountryId = 56;
constexpr float kBannerCheckSeconds = 2.0f;
constexpr const char* kMenuScene = "UIScene";
constexpr const char* kMenuMusic = "BGM";

void SendCommand(CmdEnum command) {
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(static_cast<int>(command));
}

// Wraps the scene name and the arrival callback as the loading panel's open data. The data is
// upcast to the PanelData pointer first, so the payload has the same type on both routes.
void SendLoading(ViewInteractionEnum route, const std::string& sceneName,
                 PanelHideCallBack<std::shared_ptr<engine::SceneLoadOperation>> arrival) {
  auto data =
      LoadingUIData::Create(LoadingCarrier{LoadType::LoadScene, sceneName}, std::move(arrival));
  HxFramework::MVC::ViewInteractionDispacher::Instance().Dispatch(
      static_cast<int>(route), engine::Payload(std::shared_ptr<engine::PanelData>(data)));
}

}  // namespace

void UIController::OpenGamePanel() {
  engine::PanelManager::Open<QM05::GamePanel>(engine::UILayer::Common);
}

void UIController::Awake() {
  SceneSingleton::Awake();
  // A second copy, such as one brought by loading "UIScene" again, must not touch the store or
  // replace the panel root.
  if (Instance().get() != this) return;
  engine::KeyValueStore& store = engine::KeyValueStore::Current();
  // The presence of the key marks a store already in use. Without it everything stored is erased,
  // so renaming the key would wipe the data of existing players.
  if (!store.HasKey(NewPlayer)) {
    store.DeleteAll();
    store.SetString(NewPlayer, "");
  }
  MyCanvasScaler = gameObject().GetComponent<engine::CanvasScaler>();
  store.SetString(NewGuide, "");
  // The panels live under this canvas, which survives the scene loads with the root.
  if (const engine::Ref<engine::RectTransform> rect =
          gameObject().GetComponent<engine::RectTransform>()) {
    engine::PanelManager::SetRoot(rect);
  }
}

void UIController::Start() {
  // The same singleton check as in Awake, so that a second copy does not start the services and
  // the music again.
  if (Instance().get() == this) StartSequence(StartUp());
}

engine::Sequence UIController::StartUp() {
  // Our resource folder loads on demand, so there is no kit start-up to wait for.
  engine::Log::Info("UIController/RemoveSplash()");
  if (const engine::Ref<GameLoadPanel> splash = GameLoadPanel::Instance()) {
    engine::Destroy(engine::Ref<engine::SceneObject>(splash->gameObject()));
  }
  const engine::Ref<UIController> self(this);
  engine::Log::Info("UIController/InitSDK()");
  // The callback holds a Ref and not a bare this, so an answer that comes after the controller is
  // gone does nothing.
  HxSDK::SDKMgr::Instance()->InitSDK(std::make_shared<SDKImp>(),
                                     HxSDK::Config::SDKConfig::Instance(), [self] {
                                       if (self) self->OnAppOpened();
                                     });
  // Added only when no listener is active, which keeps a scene that brings its own from ending up
  // with two.
  if (!engine::AudioSystem::activeListener()) gameObject().AddComponent<engine::AudioListener>();
  AudioControl::Instance();
  engine::Log::Info("UIController/PlayMenuMusic()");
  AudioControl::PlayRSMusic(kMenuMusic);
  // Polls a flag instead of waiting for an event, so it also works when the callback has already
  // run inside InitSDK.
  co_await engine::WaitUntil([this] { return appOpened_; });
  OpenFirstPages();
}

// The choices are applied before the flag goes up, so the first pages open in the chosen language.
// A name that does not parse is logged and the menu still opens.
void UIController::OnAppOpened() {
  ApplyChosenCountry();
  if (!ApplyChosenLanguage()) engine::Log::Error("language error");
  engine::Log::Info("UIController/OnAppOpened()");
  appOpened_ = true;
}

void UIController::ApplyChosenCountry() {
  const std::optional<std::string>& flag = HxSDK::ChooseCYCanvas::SelectedCountry();
  // No choice made: the saved country stays as it is.
  if (!flag) return;
  // Set before the search, so the fallback also holds when the table throws or no row has the
  // flag. With duplicate flags the first row wins.
  int countryId = kFallbackCountryId;
  try {
    for (const PVPContryModel& row : PVPCountryProxy::Instance().CourtryList) {
      if (row.Flag == *flag) {
        countryId = row.CountryId;
        break;
      }
    }
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("country table: ") + e.what());
  }
  PlayerModelProxy::Instance().PlayerModel().SetCurCountryId(countryId);
}

bool UIController::ApplyChosenLanguage() {
  const std::optional<std::string>& name = HxSDK::ChooseLanguageCanvas::SelectedLanguage();
  // Having no choice counts as success; only a name that fails to parse returns false.
  if (!name) return true;
  const std::optional<engine::SystemLanguage> language =
      engine::EnumNames<engine::SystemLanguage>::Parse(*name);
  if (!language) return false;
  Language::SetMySystemLanguage(*language);
  return true;
}

void UIController::Update() {
  if (CheckCD > 0.0f) {
    // Unscaled time keeps the checks running while the game's time scale is zero.
    CheckCD -= engine::Time::unscaledDeltaTime();
    return;
  }
  CheckCD = kBannerCheckSeconds;
  // Room for the banner is allowed only when ads have not been removed and a banner is loaded.
  UIUtil::SetCanSetBannerSize(!HxSDK::Ad::AdMgr::Instance()->IsRemoveAds() &&
                              HxSDK::SDKMgr::Instance()->IsBannerLoaded());
}

void UIController::SetCanvasScaler(bool grow) {
  if (!MyCanvasScaler) return;
  // Starts from InitSize on each call, so repeated growth does not add up. With a banner of 80 the
  // height goes from 720 to 800, and back to 720 when grow is false.
  engine::Vector2 size = InitSize;
  if (grow) size.y += UIUtil::BANNER_SIZE();
  MyCanvasScaler->SetReferenceResolution(size);
}

void UIController::WaitTime(std::function<void()> callBack) {
  StartSequence(AtEndOfFrame(std::move(callBack)));
}

// Takes the callback by value: the sequence resumes after the caller has returned, when a
// reference would dangle.
engine::Sequence UIController::AtEndOfFrame(std::function<void()> callBack) {
  co_await engine::EndOfFrame();
  if (callBack) callBack();
}

// Unlike the other two loads this sends no game mode command. The scene stays held until the end
// of the frame, when the two panels are hidden by name, the scene is released and the HUD opens,
// in that order.
void UIController::LoadPVPScene(const std::string& sceneName) {
  const engine::Ref<UIController> self(this);
  SendLoading(ViewInteractionEnum::OpenMatchPanel, sceneName,
              [self](std::shared_ptr<engine::SceneLoadOperation> load) {
                if (!self) return;
                self->WaitTime([load] {
                  PanelProtocol::HideByName("PVPPanel");
                  PanelProtocol::HideByName("LoadingPanel");
                  if (load) load->allowSceneActivation = true;
                  OpenGamePanel();
                });
              });
}

void UIController::LoadPVEScene(const std::string& sceneName) {
  // Sent before the loading request, so the mode is set by the time the scene starts to load.
  SendCommand(CmdEnum::GameInfoGameModeToPVEAndCreatePVE);
  LoadThroughLoadingPanel(sceneName);
}

void UIController::LoadMountainSnipeScene(const std::string& sceneName) {
  SendCommand(CmdEnum::GameInfoGameModeToMountainSnipe);
  LoadThroughLoadingPanel(sceneName);
}

void UIController::LoadThroughLoadingPanel(const std::string& sceneName) {
  const engine::Ref<UIController> self(this);
  SendLoading(ViewInteractionEnum::OpenLoadingPanel, sceneName,
              [self](std::shared_ptr<engine::SceneLoadOperation> load) {
                // The last loading frame would otherwise stand until the level draws.
                engine::ScreenClear::ToBlack();
                if (load) load->allowSceneActivation = true;
                // The scene is released before this check, so the level starts even when the
                // controller is gone. Only closing the panels and opening the HUD depend on it.
                if (!self) return;
                self->WaitTime([] {
                  // The HUD has to open after this call, which would otherwise close it with the
                  // rest.
                  engine::PanelManager::CloseAll();
                  OpenGamePanel();
                });
              });
}

void UIController::LoadUIScene(std::function<void()> callBack) {
  // The return outlives the scene it leaves, so it runs on the executer.
  MainThreadExecuter::Instance();
  MainThreadExecuter::executeCoroutine(ReturnToMenu(std::move(callBack)));
}

engine::Sequence UIController::ReturnToMenu(std::function<void()> callBack) {
  SendCommand(CmdEnum::UnEquipTryUseWeapon);
  engine::SceneManager::LoadScene(kMenuScene);
  // The loaded scene is ready only in the next frame, so the callback and the pages wait for it.
  co_await engine::NextFrame();
  AudioControl::PlayRSMusic(kMenuMusic);
  if (callBack) callBack();
  OpenFirstPages();
  // Comes last because the choice may close the pages just opened and load the scene again.
  HxSDK::SDKMgr::Instance()->ShowChooseLanguageOrCY(&UIController::OnLanguageOrCountryChosen);
}

void UIController::OnLanguageOrCountryChosen() {
  ApplyChosenCountry();
  // On the way back a name that does not parse is left alone without a word.
  ApplyChosenLanguage();
  // Every text is drawn again in the new language, by pages opened in the reloaded scene.
  engine::PanelManager::CloseAll();
  engine::SceneManager::LoadScene(kMenuScene);
  MainThreadExecuter::Instance();
  MainThreadExecuter::executeCoroutine(OpenPagesAfterReload());
}

// Separate from ReturnToMenu so that the second load neither repeats the callback nor asks for the
// language again.
engine::Sequence UIController::OpenPagesAfterReload() {
  co_await engine::NextFrame();
  OpenFirstPages();
}

void UIController::OpenFirstPages() {
  engine::Log::Info("UIController/OpenFirstPages()");
  // Pages are opened by name, the home page and the menu bar in different layers.
  engine::PanelManager::OpenPanel("HomePanel", engine::UILayer::Common);
  engine::PanelManager::OpenPanel("MenuPanel", engine::UILayer::PopUp);
}

void UIController::OnApplicationQuit() {
  // The offline reward counts from this moment.
  SendCommand(CmdEnum::QuitApplication);
}

}  // namespace QM01
