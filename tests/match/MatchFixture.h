#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Payload.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "framework/Handler.h"
#include "framework/ViewDispatcher.h"
#include "framework/ecs/HxGameApplication.h"
#include "framework/mvc/HxMVCApplication.h"
#include "hud/GamePanel.h"
#include "match/GameManager.h"
#include "match/ICampScore.h"
#include "match/LevelManager.h"
#include "match/MatchHooks.h"
#include "match/NpcManager.h"
#include "profile/GameInfoProxy.h"
#include "profile/PVPInfoModel.h"
#include "support/GameHud.h"
#include "support/GameTest.h"

// A mode manager with fixed scores that records what the match flow asks of it.
class StubModeManager : public NpcManager, public ICampScore {
 public:
  int red = 0;
  int blue = 0;
  int win = 15;
  int frameSteps = 0;
  std::vector<std::string> calls;
  std::vector<std::tuple<std::string, std::string, bool>> kills;

  void FrameFun() override {
    NpcManager::FrameFun();
    ++frameSteps;
  }
  void AddCreatePoint() override { calls.push_back("AddCreatePoint"); }
  void AddAvoidPoint() override {
    NpcManager::AddAvoidPoint();
    calls.push_back("AddAvoidPoint");
  }
  void KillRecord(const std::string& killName, const std::string& victimName,
                  bool isHeadShoot) override {
    kills.emplace_back(killName, victimName, isHeadShoot);
  }
  int RedScore() const override { return red; }
  int BlueScore() const override { return blue; }
  int WinScore() const override { return win; }

 protected:
  void Init() override { calls.push_back("Init"); }
};

// Records the game time of every raise of one view id, with its payload.
struct ViewLog {
  std::vector<float> times;
  std::vector<engine::Payload> payloads;

  void Listen(int id) {
    HxFramework::MVC::ViewDispatcher::Instance().AddEventListener(
        id, HxFramework::Handler([this](const engine::Payload& p) {
          times.push_back(engine::Time::time());
          payloads.push_back(p);
        }));
  }
};

// A match scene with the game root, a stub mode manager and hooks that record their calls; the
// match starts when StartMatch opens the HUD and adds the level manager, as a map scene's
// activation does.
class MatchTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    savedHooks_ = MatchHooks::Current();
    MatchHooks::Current() = MatchHooks{};
    MatchHooks::Current().returnToMenu = [this] { hookCalls.push_back("returnToMenu"); };
    MatchHooks::Current().openGamePanel = [this] { hookCalls.push_back("openGamePanel"); };
    GameManager::SetNpcManagerFactory([this](GameMode) {
      stub = NpcManager::Create<StubModeManager>();
      return stub;
    });
    engine::SceneObject::Create("HxGameApplication")->AddComponent<HxGameApplication>();
    engine::SceneObject::Create("Root")->AddComponent<HxFramework::MVC::HxMVCApplication>();
  }

  void TearDown() override {
    MatchHooks::Current() = savedHooks_;
    GameTest::TearDown();
  }

  // A PVP set-up for the player's camp and a match length in minutes.
  void SetUpPvp(GameMode mode, PVPCamp camp, int minutes) {
    auto& info = QM01::GameInfoProxy::Instance();
    info.GameMode = mode;
    info.PVPInfo = std::make_shared<QM01::PVPInfoModel>();
    info.PVPInfo->CreatePlayerInfo(camp);
    QM01::PVPInfoModel::SetPvpGameMin(minutes);
  }

  void StartMatch() {
    hud = GameHud::Open();
    engine::SceneObject::Create("LevelManager")->AddComponent<LevelManager>();
  }

  // Frames until the game time would reach `seconds`.
  void RunUntil(float seconds) {
    while (engine::Time::time() + engine::Runtime::frameTime() < seconds - 1e-3f) Step();
  }

  GameManager& manager() { return GameManager::Instance(); }
  GameEntity& entity() { return *GameManager::Instance().m_GameEntity; }

  std::shared_ptr<StubModeManager> stub;
  engine::Ref<QM05::GamePanel> hud;
  std::vector<std::string> hookCalls;

 private:
  MatchHooks savedHooks_;
};
