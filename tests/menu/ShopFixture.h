#pragma once
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/Payload.h"
#include "engine/platform/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PanelData.h"
#include "engine/ui/RectTransform.h"
#include "framework/CommandDispatcher.h"
#include "framework/Handler.h"
#include "framework/ViewInteractionDispacher.h"
#include "profile/CmdEnum.h"
#include "profile/PlayerModelProxy.h"
#include "support/MenuScreenTest.h"
#include "support/StubAdLayer.h"

// An ad layer whose rewarded ads pay out at once, unless a test says they fail.
class PayingAdLayer : public StubAdLayer {
 public:
  void ShowReward(Action reward, std::string_view adPos, bool, std::string_view) override {
    rewardPlacements.emplace_back(adPos);
    if (pays && reward) reward();
  }

  bool pays = true;
  std::vector<std::string> rewardPlacements;
};

// The menu's runtime for the shop's panels: the MVC root with the real menu commands, the sound
// kit, an ad layer that pays, and a record of every menu command and panel-opening request as
// it goes out.
class ShopFixture : public MenuScreenTest {
 public:
  struct Sent {
    int id;
    engine::Payload payload;
  };

  void SetUp() override {
    MenuScreenTest::SetUp();
    for (int id = static_cast<int>(QM01::CmdEnum::EquipWeapon);
         id <= static_cast<int>(QM01::CmdEnum::GameInfoGameModeToCreateBattleGrounds); ++id) {
      HxFramework::MVC::CommandDispatcher::Instance().AddEventListener(
          id, HxFramework::Handler([this, id](const engine::Payload& p) {
            commands.push_back({id, p});
          }));
    }
    // The requests are only recorded: the pop-ups' own effects are played by the tests that
    // need them, so the shop is tested alone whichever pop-ups the build holds.
    for (int id = 0; id <= 12; ++id) {
      HxFramework::MVC::ViewInteractionDispacher::Instance().RemoveEventListener(id);
      HxFramework::MVC::ViewInteractionDispacher::Instance().AddEventListener(
          id, HxFramework::Handler([this, id](const engine::Payload& p) {
            interactions.push_back({id, p});
          }));
    }
    const auto sounds = engine::ResourceFolder::Load<engine::ObjectTemplate>("GameAudioControl");
    ASSERT_TRUE(sounds) << "no sound kit template";
    engine::Instantiate(*sounds);
    UseAds(ads);
  }

  int CountOf(QM01::CmdEnum id) const {
    int n = 0;
    for (const Sent& s : commands) n += s.id == static_cast<int>(id);
    return n;
  }

  // The open data of each request of that id, in order.
  template <class T>
  std::vector<std::shared_ptr<T>> RequestsOf(int interaction) const {
    std::vector<std::shared_ptr<T>> out;
    for (const Sent& s : interactions) {
      if (s.id != interaction) continue;
      out.push_back(std::dynamic_pointer_cast<T>(
          engine::PayloadCast<std::shared_ptr<engine::PanelData>>(s.payload)));
    }
    return out;
  }

  static int PlaysOf(std::string_view clip) {
    const auto& plays =
        dynamic_cast<engine::SilentAudioBackend&>(engine::AudioSystem::Backend()).plays();
    int n = 0;
    for (const auto& play : plays) n += play.clip && play.clip->name() == clip;
    return n;
  }

  // A finger down and up on the widget's centre, one frame each, after a second of frames so the
  // click sound's repeat guard never hides a click.
  void Tap(const engine::Transform& widget) {
    Step(60);
    const engine::Vector2 at = Centre(widget);
    Touch(engine::TouchPhase::Began, at, {}, {});
    Touch(engine::TouchPhase::Ended, at, {}, {});
  }

  // A drag over the widget whose every move reads `axisX` on the "Mouse X" axis.
  void Drag(const engine::Transform& widget, float axisX, int moves = 1) {
    engine::Vector2 at = Centre(widget);
    Touch(engine::TouchPhase::Began, at, {}, {});
    for (int i = 0; i < moves; ++i) {
      at = at + engine::Vector2{30.0f, 0.0f};
      Touch(engine::TouchPhase::Moved, at, {30.0f, 0.0f}, {{"Mouse X", axisX}});
    }
    Touch(engine::TouchPhase::Ended, at, {}, {});
  }

  QM01::PlayerModel& player() { return QM01::PlayerModelProxy::Instance().PlayerModel(); }

  PayingAdLayer ads;
  std::vector<Sent> commands;
  std::vector<Sent> interactions;

 private:
  static engine::Vector2 Centre(const engine::Transform& widget) {
    const engine::Ref<engine::RectTransform> rect =
        widget.gameObject().GetComponent<engine::RectTransform>();
    if (!rect) {
      ADD_FAILURE() << widget.gameObject().name << " is not a widget";
      return {};
    }
    const auto corners = rect->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
  }

  static void Touch(engine::TouchPhase phase, engine::Vector2 at, engine::Vector2 delta,
                    std::map<std::string, float, std::less<>> axes) {
    engine::InputFrame frame;
    frame.touches = {engine::Touch{0, phase, at, delta}};
    frame.axes = std::move(axes);
    engine::Input::Feed(std::move(frame));
    engine::Runtime::Run(1);
  }
};
