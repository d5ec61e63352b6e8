#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/Payload.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayer.h"
#include "framework/CommandDispatcher.h"
#include "framework/Handler.h"
#include "framework/ViewDispatcher.h"
#include "framework/ViewInteractionDispacher.h"
#include "framework/mvc/HxMVCApplication.h"
#include "menu/HomePanel.h"
#include "menu/MenuPanel.h"
#include "profile/CmdEnum.h"
#include "profile/PlayerModelProxy.h"
#include "profile/ViewEnum.h"
#include "support/GameTest.h"
#include "support/PanelGestures.h"

// The menu as the menu scene holds it: the MVC root, the sound kit, the configured coin fly,
// and the home page
// and the menu bar opened as the menu root opens them. Every menu command and every
// panel-opening request is recorded as it goes out. Resources are read through a private copy
// of the shipped folder, so a test may add layouts of its own.
class MenuFixture : public GameTest {
 public:
  struct Sent {
    int id;
    engine::Payload payload;
  };

  void SetUp() override {
    GameTest::SetUp();
    shipped_ = engine::ResourceFolder::root();
    MirrorResources();
    engine::Screen::SetResolution(1280, 720);
    engine::Screen::SetSafeArea({0, 0, 1280, 720});
    engine::SceneObject::Create("HxMVCApplication")
        ->AddComponent<HxFramework::MVC::HxMVCApplication>();
    for (int id = static_cast<int>(QM01::CmdEnum::EquipWeapon);
         id <= static_cast<int>(QM01::CmdEnum::GameInfoGameModeToCreateBattleGrounds); ++id) {
      HxFramework::MVC::CommandDispatcher::Instance().AddEventListener(
          id, HxFramework::Handler([this, id](const engine::Payload& p) {
            commands.push_back({id, p});
          }));
    }
    for (int id = 0; id <= 12; ++id) {
      HxFramework::MVC::ViewInteractionDispacher::Instance().AddEventListener(
          id,
          HxFramework::Handler([this, id](const engine::Payload&) { interactions.push_back(id); }));
    }
    // The interface sounds play through the run's sound kit.
    const auto sounds = engine::ResourceFolder::Load<engine::ObjectTemplate>("GameAudioControl");
    ASSERT_TRUE(sounds) << "no sound kit template";
    engine::Instantiate(*sounds);
    const auto fly = engine::ResourceFolder::Load<engine::ObjectTemplate>("Menu/FlyCoinManager");
    ASSERT_TRUE(fly) << "no coin fly template";
    engine::Instantiate(*fly,
                        engine::Ref<engine::Transform>(engine::PanelManager::root()->transform()));
  }

  void TearDown() override {
    engine::ResourceFolder::SetRoot(shipped_);
    GameTest::TearDown();
  }

  // The home page, then the bar, as the menu root opens them after start-up.
  void OpenMenu() {
    home = engine::PanelManager::Open<QM01::HomePanel>();
    bar = engine::PanelManager::Open<QM01::MenuPanel>(engine::UILayer::PopUp);
    ASSERT_TRUE(home && bar);
    Step();
  }

  // A layout the test adds under UI/.
  void AddLayout(std::string_view panel, std::string_view text) {
    std::ofstream(root_ / "UI" / (std::string(panel) + ".layout")) << text;
  }

  static void Raise(QM01::ViewEnum id, engine::Payload payload = {}) {
    HxFramework::MVC::ViewDispatcher::Instance().Dispatch(static_cast<int>(id), payload);
  }

  std::vector<int> PayloadsOf(QM01::CmdEnum id) const {
    std::vector<int> out;
    for (const Sent& s : commands)
      if (s.id == static_cast<int>(id)) out.push_back(engine::PayloadCast<int>(s.payload));
    return out;
  }
  int CountOf(QM01::CmdEnum id) const {
    int n = 0;
    for (const Sent& s : commands) n += s.id == static_cast<int>(id);
    return n;
  }

  static int PlaysOf(std::string_view clip) {
    const auto& plays =
        dynamic_cast<engine::SilentAudioBackend&>(engine::AudioSystem::Backend()).plays();
    int n = 0;
    for (const auto& play : plays) n += play.clip && play.clip->name() == clip;
    return n;
  }

  static std::string TextOf(const WidgetIndex& widgets, std::string_view name) {
    const engine::Ref<engine::Text> text = widgets.Get<engine::Text>(name);
    return text ? text->text : "<no " + std::string(name) + ">";
  }

  // The widget's path below the panel, as the gesture helper takes it.
  static std::string PathOf(const engine::UIPanel& panel, const WidgetIndex& widgets,
                            std::string_view name) {
    std::string path;
    for (engine::Ref<engine::Transform> t = widgets.Find(name); t && t.get() != &panel.transform();
         t = t->parent())
      path = t->gameObject().name + (path.empty() ? "" : "/" + path);
    return path;
  }

  // Taps a widget of the bar or the home page; a second of frames passes first, so the click
  // sound's repeat guard never hides a click.
  void Tap(const engine::UIPanel& panel, const WidgetIndex& widgets, std::string_view name) {
    Step(60);
    PanelGestures::Tap(panel, PathOf(panel, widgets, name));
  }

  QM01::PlayerModel& player() { return QM01::PlayerModelProxy::Instance().PlayerModel(); }

  engine::Ref<QM01::HomePanel> home;
  engine::Ref<QM01::MenuPanel> bar;
  std::vector<Sent> commands;
  std::vector<int> interactions;

 private:
  // The shipped resources by links, with UI/ a folder of links so layouts can be added to it.
  void MirrorResources() {
    namespace fs = std::filesystem;
    root_ = tempDir() / "Resources";
    fs::create_directories(root_ / "UI");
    for (const auto& entry : fs::directory_iterator(shipped_)) {
      if (entry.path().filename() == "UI") continue;
      fs::create_symlink(entry.path(), root_ / entry.path().filename());
    }
    for (const auto& entry : fs::directory_iterator(shipped_ / "UI"))
      fs::create_symlink(entry.path(), root_ / "UI" / entry.path().filename());
    engine::ResourceFolder::SetRoot(root_);
  }

  std::filesystem::path shipped_;
  std::filesystem::path root_;
};
