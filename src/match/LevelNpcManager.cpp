/*
 * Runs a PVE level from set-up to the removal of its dead bots. Init prepares the player, the
 * rules and the counters, then lets the mode place its first bots. SpawnNext sends further ones
 * while the total allows, and FrameFunAction gives each bot whose action has finished a new
 * decision or removes it. Kill reports go to the rules together with the player's current name.
 */
#include "match/LevelNpcManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameLayers.h"
#include "match/MatchViewEvents.h"
#include "match/PveDecisions.h"
#include "npc/AIConfig.h"
#include "npc/ActionEnum.h"
#include "npc/Npc.h"
#include "player/camera/SmoothMouseLook.h"
#include "profile/PVEInfoModel.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"

using engine::Ref;
using engine::Transform;
using HxFramework::GameLayers;

void LevelNpcManager::Init() {
  if (!m_PveInfoModel) {
    // A map opened on its own has no level set up: it plays as an empty level.
    engine::Log::Info(std::string(mode_) + " match without a set-up: no bots");
    m_PveInfoModel = std::make_shared<QM01::PVEInfoModel>();
  }
  AIConfig::SetShootDeviation(shootDeviation_);
  m_PlayerModel = &QM01::PlayerModelProxy::Instance().PlayerModel();
  Player = CreateLevelPlayer();
  playerList_ = {Player};
  if (SmoothMouseLook::Instance) {
    SmoothMouseLook::Instance->SetNpcList(
        LiveList(m_EnemyNpcList), GameLayers::Mask({GameLayers::Terrorist, GameLayers::World}));
  }
  rules_.Start(*this, m_PveInfoModel);
  // Read only after the rules have started with this level's record, as the number to send comes
  // from them.
  TotalNpcNum = rules_.NeedKillNum();
  RaiseView(MatchViewEvents::SetPlayer, Player);
  RaiseView(MatchViewEvents::SetGameModeIsPve, true);
  SetKillNum(0);
  m_MovePointProbability = 100.0f;
  // The upper bound is exclusive, so the chance is a whole number from 30 to 60, fixed for the
  // match.
  m_MoveProbability = static_cast<float>(engine::Random::Range(30, 61));
  RaiseView(MatchViewEvents::OpenTestWeaponPanle, true);
  m_MaxNpcNum = PveRules::MaxNpcNum(m_PveInfoModel->CurrentLevelId);
  PlaceFirstBots();
  if (IsTestMap()) TestMapPoint(TestMapPoints());
}

void LevelNpcManager::SpawnNext() {
  // The live count caps bots present at once, while TotalNpcNum counts those still to send; a draw
  // without a point uses up neither.
  if (static_cast<int>(NpcList.size()) >= m_MaxNpcNum || TotalNpcNum <= 0 || !Player) return;
  const Ref<Transform> point =
      DrawPoint(PveRules::SpawnCandidates(m_CreatePointList, NpcList, Player->position()));
  if (!point) return;
  CreateNpc(m_BotName, point);
  --TotalNpcNum;
}

void LevelNpcManager::FrameFunAction(const Ref<Npc>& npc) {
  const auto label = FinishedAction(npc);
  if (!label) return;
  const int c = DecisionRoll();
  if (*label == ActionEnum::Die) {
    RemoveDead(npc);
    return;
  }
  // Built anew for each decision, so changed chances apply at once; the mode's tuning comes last
  // and can override them.
  PveDecisions table;
  table.movePointProbability = m_MovePointProbability;
  table.moveProbability = m_MoveProbability;
  table.throwGrenadesProbability = m_ThrowGrenadesProbability;
  table.avoidPoints = &AvoidPointList;
  table.draw = DecisionDraws();
  TuneDecisions(table);
  table.Decide(*npc, *label, c);
}

void LevelNpcManager::EnlistEnemy(const Ref<Npc>& npc) {
  m_EnemyNpcList.push_back(Ref<Transform>(npc->transform()));
  Enlist(npc);
}

void LevelNpcManager::RemoveDead(const Ref<Npc>& npc) {
  // The bot leaves both lists before its object is destroyed, so neither goes on holding a dead
  // entry.
  NpcList.erase(std::remove(NpcList.begin(), NpcList.end(), npc), NpcList.end());
  Erase(m_EnemyNpcList, Ref<Transform>(npc->transform()));
  engine::Destroy(Ref<engine::SceneObject>(npc->gameObject()));
}

void LevelNpcManager::KillRecord(const std::string& killName, const std::string& victimName,
                                 bool isHeadShoot) {
  // The model is set in Init; a kill reported earlier is dropped.
  if (!m_PlayerModel) return;
  rules_.KillRecord(m_PlayerModel->CurName(), killName, victimName, isHeadShoot);
}
