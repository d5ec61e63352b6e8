#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Payload.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "framework/Handler.h"
#include "framework/ViewDispatcher.h"
#include "framework/ecs/HxGameApplication.h"
#include "framework/mvc/HxMVCApplication.h"
#include "hud/GamePanel.h"
#include "match/GameManager.h"
#include "match/LevelManager.h"
#include "match/MatchHooks.h"
#include "match/NpcManager.h"
#include "npc/ActionManager.h"
#include "npc/GameDataType.h"
#include "npc/Npc.h"
#include "npc/ai/ActionBase.h"
#include "profile/GameInfoProxy.h"
#include "profile/PVPInfoModel.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"
#include "support/GameHud.h"
#include "support/GameTest.h"

// The developer's test-map switch, on for one scope: the match hooks outlive the test.
struct TestMapSwitchOn {
  TestMapSwitchOn() {
    MatchHooks::Current().isTestMap = [] { return true; };
  }
  ~TestMapSwitchOn() { MatchHooks::Current().isTestMap = nullptr; }
};

// A flat walled floor with spawn and path points and the game roots, on which a test starts a
// match of one mode manager type M under the HUD, through the level manager, as a map scene would.
template <class M>
class ModeMatch : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::SceneObject::Create("HxGameApplication")->AddComponent<HxGameApplication>();
    engine::SceneObject::Create("Root")->AddComponent<HxFramework::MVC::HxMVCApplication>();
    GameManager::SetNpcManagerFactory([this](GameMode) {
      manager = NpcManager::Create<M>();
      return manager;
    });
    auto floor = engine::SceneObject::Create("Floor");
    floor->SetLayer(31);
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->size = {80, 1, 80};
    ASSERT_TRUE(engine::NavMesh::BuildFromScene());
    playerName = QM01::PlayerModelProxy::Instance().PlayerModel().CurName();
  }

  // A group of points, each facing the given yaw.
  static engine::Ref<engine::SceneObject> Points(const char* group,
                                                 const std::vector<engine::Vector3>& at,
                                                 float yaw = 0.0f) {
    auto parent = engine::SceneObject::Create(group);
    for (std::size_t i = 0; i < at.size(); ++i) {
      auto child = engine::SceneObject::Create(std::string(group) + std::to_string(i));
      child->transform().SetParent(parent->transform());
      child->transform().SetPosition(at[i]);
      child->transform().SetEulerAngles({0, yaw, 0});
    }
    return parent;
  }

  // Red spawn points on the west edge facing east, blue on the east edge facing west, and a ring
  // of path points round the middle.
  void Map(int red = 5, int blue = 5, int path = 10) {
    std::vector<engine::Vector3> west, east, ring;
    for (int i = 0; i < red; ++i) west.push_back({-25, 0, -12.0f + 6 * i});
    for (int i = 0; i < blue; ++i) east.push_back({25, 0, -12.0f + 6 * i});
    for (int i = 0; i < path; ++i) ring.push_back({-18.0f + 4 * i, 0, i % 2 ? 8.0f : -8.0f});
    Points("PVPPoint01", west, 90.0f);
    Points("PVPPoint02", east, -90.0f);
    Points("PathPoint", ring);
  }

  void StartMatch(GameMode mode, PVPCamp camp = PVPCamp::RED, int minutes = 1) {
    QM01::PVPInfoModel::SetCurPvpCamp(camp);
    QM01::PVPInfoModel::SetPvpGameMin(minutes);
    auto& info = QM01::GameInfoProxy::Instance();
    info.GameMode = mode;
    info.PVPInfo = std::make_shared<QM01::PVPInfoModel>();
    info.PVPInfo->CreateCamp(5);
    StartScene();
  }

  // What a map scene's activation does once the match is set up: the HUD opens, then the scene's
  // level manager starts the match.
  void StartScene() {
    hud = GameHud::Open();
    engine::SceneObject::Create("LevelManager")->AddComponent<LevelManager>();
  }

  // Records the payloads of one view id.
  std::shared_ptr<std::vector<engine::Payload>> Listen(int id) {
    auto seen = std::make_shared<std::vector<engine::Payload>>();
    HxFramework::MVC::ViewDispatcher::Instance().AddEventListener(
        id, HxFramework::Handler([seen](const engine::Payload& p) { seen->push_back(p); }));
    return seen;
  }

  // The draws the next decisions take, in order; a decision's first draw is its roll c.
  void ForceDraws(std::vector<int> draws) {
    auto queue = std::make_shared<std::deque<int>>(draws.begin(), draws.end());
    manager->SetDecisionDraws([queue](int min, int) {
      if (queue->empty()) return min;
      const int next = queue->front();
      queue->pop_front();
      return next;
    });
  }

  // Puts the bot's current action in place as finished and lets the manager decide.
  static ActionEnum Decide(M& mode, Npc& npc, ActionEnum finished,
                           ActionEnum before = ActionEnum::Idle) {
    ActionManager& actions = npc.GetActionManager();
    actions.ExcuteNewState(before);
    actions.ExcuteNewState(finished);
    std::dynamic_pointer_cast<Hx::AI::ActionBase<ActionEnum>>(actions.CurAction())
        ->SetIsFinished(true);
    mode.FrameFunAction(engine::Ref<Npc>(npc));
    return actions.CurActionLabel();
  }

  template <class T>
  static T Read(Npc& npc, GameDataType key) {
    return engine::PayloadCast<T>(npc.GameData()->at(std::string(GameDataKey(key))));
  }

  static float Flat(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector2::Distance({a.x, a.z}, {b.x, b.z});
  }

  std::shared_ptr<M> manager;
  engine::Ref<QM05::GamePanel> hud;
  std::string playerName;
};
