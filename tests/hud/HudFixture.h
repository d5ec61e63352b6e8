/*
 * Opens the HUD on a simulated screen and records what it sends out, so a test can drive it and
 * compare. SetUp puts a recording link in place of the match and listens to the in-match commands;
 * OpenHud then creates the panel, and until it has run hud is empty and the widget helpers can't
 * be used. Tests act through Raise, which stands for the match speaking to the HUD, or through
 * Fingers, and read the results from SentOf, the link's fields and the widgets.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Payload.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PanelManager.h"
#include "framework/CommandDispatcher.h"
#include "framework/Handler.h"
#include "framework/ViewDispatcher.h"
#include "framework/mvc/HxMVCApplication.h"
#include "hud/CmdEnum.h"
#include "hud/GamePanel.h"
#include "hud/HudMatchLink.h"
#include "hud/ViewEnum.h"
#include "profile/GameInfoProxy.h"
#include "profile/GameMode.h"
#include "support/GameTest.h"

// What the HUD asked of the match: the jumps, the aim and a loot box the test hands it.
class RecordingMatchLink : public QM05::HudMatchLink {
 public:
  // zoomed and box are what the test feeds in; fov, hops and taken are what the HUD did. fov stays
  // at -1 until an aim is set.
  bool zoomed = false;
  float fov = -1.0f;
  int hops = 0;
  std::optional<LootBox> box;
  std::vector<std::string> taken;

  bool PlayerZoomed() const override { return zoomed; }
  void SetAimingFov(float value) override { fov = value; }
  void PlayerBrollyHop() override { ++hops; }
  std::optional<LootBox> BoxContents(const engine::Payload& prop) const override {
    // A prop payload without a value gives no contents, even when the test has set a box.
    return prop.has_value() ? box : std::nullopt;
  }
  // Returns true when nothing is left to take. With contents a and b, taking a returns false and
  // then taking b returns true. A kind not in the box removes nothing but is still recorded, and
  // having no box counts as empty.
  bool TakeFromBox(const engine::Payload&, const std::string& kind) override {
    taken.push_back(kind);
    if (!box) return true;
    auto& items = box->contents;
    if (const auto it = std::find(items.begin(), items.end(), kind); it != items.end())
      items.erase(it);
    return items.empty();
  }
};

// A screen with the MVC root and the HUD open on it; every in-match command the HUD sends is
// recorded in order.
class HudFixture : public GameTest {
 public:
  struct Sent {
    QM05::CmdEnum command;
    engine::Payload payload;
  };

  void SetUp() override {
    GameTest::SetUp();
    // link is a member and dies with the fixture, so the former link is kept here and TearDown
    // puts it back; otherwise the global link would dangle.
    previousLink_ = &QM05::HudMatchLink::Current();
    QM05::HudMatchLink::Install(link);
    engine::Screen::SetResolution(1280, 720);
    engine::Screen::SetSafeArea({0, 0, 1280, 720});
    engine::SceneObject::Create("HxMVCApplication")
        ->AddComponent<HxFramework::MVC::HxMVCApplication>();
    // One listener for each id from 0 through OpenZombieBuff. Each captures its own id, because
    // the payload does not tell which command it came with. A command numbered higher would go
    // unrecorded.
    for (int id = 0; id <= static_cast<int>(QM05::CmdEnum::OpenZombieBuff); ++id) {
      HxFramework::MVC::CommandDispatcher::Instance().AddEventListener(
          id, HxFramework::Handler([this, id](const engine::Payload& p) {
            sent.push_back({static_cast<QM05::CmdEnum>(id), p});
          }));
    }
  }

  void TearDown() override {
    QM05::HudMatchLink::Install(*previousLink_);
    GameTest::TearDown();
  }

  void OpenHud(::GameMode mode = ::GameMode::Team, int width = 1280, int height = 720) {
    // Mode and screen size are set before Open, so the panel finds them while it builds itself.
    QM01::GameInfoProxy::Instance().GameMode = mode;
    engine::Screen::SetResolution(width, height);
    engine::Screen::SetSafeArea({0, 0, static_cast<float>(width), static_cast<float>(height)});
    hud = engine::PanelManager::Open<QM05::GamePanel>();
    ASSERT_TRUE(hud) << "the HUD did not open";
    Step();
    // Drops whatever the HUD sent while opening, so tests count from here.
    sent.clear();
  }

  static void Raise(QM05::ViewEnum id, engine::Payload payload = {}) {
    HxFramework::MVC::ViewDispatcher::Instance().Dispatch(static_cast<int>(id), payload);
  }

  // The commands of one kind, in order.
  std::vector<engine::Payload> SentOf(QM05::CmdEnum command) const {
    std::vector<engine::Payload> out;
    for (const Sent& s : sent)
      if (s.command == command) out.push_back(s.payload);
    return out;
  }

  bool Active(std::string_view widget) const {
    const engine::Ref<engine::Transform> t = hud->Widget(widget);
    return t && t->gameObject().activeInHierarchy();
  }

  // The widget's path below the panel, as the gesture helper takes it.
  std::string Path(std::string_view widget) const {
    // Climbs from the widget to the panel and puts each name in front: B inside A gives "B", then
    // "A/B". The panel's own name is left out, and an unknown widget gives an empty string.
    std::string path;
    for (engine::Ref<engine::Transform> t = hud->Widget(widget); t && t.get() != &hud->transform();
         t = t->parent())
      path = t->gameObject().name + (path.empty() ? "" : "/" + path);
    return path;
  }

  template <class T>
  engine::Ref<T> Get(std::string_view widget) const {
    const engine::Ref<engine::Transform> t = hud->Widget(widget);
    return t ? t->gameObject().GetComponent<T>() : engine::Ref<T>();
  }

  // One frame of the given fingers.
  void Fingers(std::vector<engine::Touch> touches) {
    engine::Input::Feed({std::move(touches), {}, {}, {}, {}});
    Step();
  }

  RecordingMatchLink link;
  engine::Ref<QM05::GamePanel> hud;
  std::vector<Sent> sent;

 private:
  QM05::HudMatchLink* previousLink_ = nullptr;
};
