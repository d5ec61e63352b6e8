#include "match/PveNpcManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameLayers.h"
#include "match/LevelDifficultyManager.h"
#include "match/MatchViewEvents.h"
#include "match/PveDecisions.h"
#include "npc/AIConfig.h"
#include "npc/ActionEnum.h"
#include "npc/ActionManager.h"
#include "npc/Npc.h"
#include "npc/NpcWeapon.h"
#include "player/body/FPSPlayer.h"
#include "player/camera/SmoothMouseLook.h"
#include "profile/GameInfoProxy.h"
#include "profile/PVEInfoModel.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"

namespace {

using engine::Ref;
using engine::Transform;
using HxFramework::GameLayers;

// The bots' accuracy divisor on every PVE level.
constexpr float kShootDeviation = 0.15f;
// The player starts only at spawn points lower than this.
constexpr float kPlayerStartMaxHeight = 2.0f;
// Bot weapon draw over 0..99: below the first band a sniper, below the second a pistol.
constexpr int kAwmBand = 15;
constexpr int kM9Band = 30;

}  // namespace

const PveNpcManager::FixedLayout* PveNpcManager::LayoutOf(int levelId) {
  static const FixedLayout kLevel1{3, {5, 8}};
  static const FixedLayout kLevel2{13, {16, 17, 0}};
  if (levelId == 1) return &kLevel1;
  if (levelId == 2) return &kLevel2;
  return nullptr;
}

void PveNpcManager::AddCreatePoint() {
  m_PveInfoModel = QM01::GameInfoProxy::Instance().PVEInfo;
  CollectPoints("PathPoint", m_CreatePointList);
}

void PveNpcManager::AddAvoidPoint() { CollectPoints("AvoidPoint", AvoidPointList); }

void PveNpcManager::Init() {
  if (!m_PveInfoModel) {
    // A map opened on its own has no level set up: it plays as an empty level 1.
    engine::Log::Info("PVE match without a set-up: no bots");
    m_PveInfoModel = std::make_shared<QM01::PVEInfoModel>();
  }
  AIConfig::SetShootDeviation(kShootDeviation);
  m_PlayerModel = &QM01::PlayerModelProxy::Instance().PlayerModel();
  const int level = m_PveInfoModel->CurrentLevelId;
  const FixedLayout* layout = LayoutOf(level);
  Player = CreatePlayer(layout ? CreatePoint(layout->player) : Ref<Transform>());
  playerList_ = {Player};
  if (SmoothMouseLook::Instance) {
    SmoothMouseLook::Instance->SetNpcList(
        LiveList(m_EnemyNpcList), GameLayers::Mask({GameLayers::Terrorist, GameLayers::World}));
  }
  rules_.Start(*this, m_PveInfoModel);
  TotalNpcNum = rules_.NeedKillNum();
  RaiseView(MatchViewEvents::SetPlayer, Player);
  RaiseView(MatchViewEvents::SetGameModeIsPve, true);
  SetKillNum(0);
  m_MovePointProbability = 100.0f;
  m_MoveProbability = static_cast<float>(engine::Random::Range(30, 61));
  RaiseView(MatchViewEvents::OpenTestWeaponPanle, true);
  m_MaxNpcNum = PveRules::MaxNpcNum(level);
  if (layout) {
    for (const std::size_t index : layout->bots) CreateNpc(m_BotName, CreatePoint(index));
    TotalNpcNum = 0;
  }
}

Ref<Transform> PveNpcManager::CreatePoint(std::size_t index) const {
  if (index < m_CreatePointList.size()) return m_CreatePointList[index];
  engine::Log::Warning("PathPoint has no point " + std::to_string(index) +
                       " for the level's fixed layout");
  return {};
}

Ref<Transform> PveNpcManager::CreatePlayer(Ref<Transform> createPoint) {
  if (!createPoint) {
    std::vector<Ref<Transform>> low;
    for (const Ref<Transform>& point : m_CreatePointList) {
      if (point && point->position().y < kPlayerStartMaxHeight) low.push_back(point);
    }
    if (low.empty()) {
      engine::Log::Warning("no PathPoint lower than 2 units for the player's start");
      return {};
    }
    createPoint =
        low[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(low.size())))];
  }
  createPoint->SetRotation(engine::Quaternion::Euler(0.0f, createPoint->eulerAngles().y, 0.0f));
  return CreatePlayerAt(createPoint);
}

void PveNpcManager::CreateNpc(const std::string& name, const Ref<Transform>& createPoint) {
  const Ref<Npc> npc = CreateNpcBody("Terrorist", createPoint);
  if (!npc) return;
  const int hp = LevelDifficultyManager::BotHp(LevelDifficultyManager::Tiers(),
                                               m_PveInfoModel->CurrentLevelId);
  npc->Init(name, &AvoidPointList, LiveList(playerList_), NpcCamp::Terrorist, hp,
            m_PveInfoModel->EnemyDamage, true, false, 0.0f);
  if (npc->m_NavMeshAgent) npc->m_NavMeshAgent->Warp(createPoint->position());
  npc->GetActionManager().ExcuteNewState(ActionEnum::Idle);
  const int weaponDraw = engine::Random::Range(0, 100);
  npc->SetEquipWeapon(weaponDraw < kAwmBand  ? NpcWeapon::AWM
                      : weaponDraw < kM9Band ? NpcWeapon::M9
                                             : NpcWeapon::AKMS,
                      1.0f);
  NpcList.push_back(npc);
  const Ref<Transform> self(npc->transform());
  m_EnemyNpcList.push_back(self);
  RaiseView(MatchViewEvents::AddNpcToRader, std::vector<engine::Payload>{self, true});
}

void PveNpcManager::FrameFun() {
  NpcManager::FrameFun();
  ShowPathHint();
  SpawnNext();
  NpcFindPlayer();
  rules_.TickDelay(engine::Time::deltaTime());
}

void PveNpcManager::ShowPathHint() {
  if (FPSPlayer::Instance && FPSPlayer::Instance->ShowPahtTime <= 0.0f)
    FPSPlayer::Instance->ShowPahtTime += engine::Time::deltaTime();
}

void PveNpcManager::SpawnNext() {
  if (static_cast<int>(NpcList.size()) >= m_MaxNpcNum || TotalNpcNum <= 0 || !Player) return;
  const Ref<Transform> point =
      DrawPoint(PveRules::SpawnCandidates(m_CreatePointList, NpcList, Player->position()));
  if (!point) return;
  CreateNpc(m_BotName, point);
  --TotalNpcNum;
}

void PveNpcManager::NpcFindPlayer() {
  if (m_FindPlayerNum >= m_MaxFindPlayerNum ||
      m_FindPlayerNum >= static_cast<int>(NpcList.size())) {
    return;
  }
  for (const Ref<Npc>& npc : NpcList) {
    if (!npc || npc->IsFindPlayer() || npc->Hp() <= 0) continue;
    const auto action = npc->GetActionManager().CurAction();
    const ActionEnum label = action ? action->Label() : ActionEnum::Idle;
    if (label != ActionEnum::Idle && label != ActionEnum::MoveToHidePoint &&
        label != ActionEnum::RandonMove) {
      continue;
    }
    npc->SetIsFindPlayer(true);
    npc->GetActionManager().ExcuteNewState(ActionEnum::FindPlayer);
    ++m_FindPlayerNum;
    return;
  }
}

void PveNpcManager::FrameFunAction(const Ref<Npc>& npc) {
  const auto label = FinishedAction(npc);
  if (!label) return;
  const int c = DecisionRoll();
  if (*label == ActionEnum::Die) {
    RemoveDead(npc);
    return;
  }
  PveDecisions table;
  table.movePointProbability = m_MovePointProbability;
  table.moveProbability = m_MoveProbability;
  table.throwGrenadesProbability = m_ThrowGrenadesProbability;
  table.avoidPoints = &AvoidPointList;
  table.draw = DecisionDraws();
  table.Decide(*npc, *label, c);
}

void PveNpcManager::RemoveDead(const Ref<Npc>& npc) {
  if (npc->IsFindPlayer()) --m_FindPlayerNum;
  NpcList.erase(std::remove(NpcList.begin(), NpcList.end(), npc), NpcList.end());
  Erase(m_EnemyNpcList, Ref<Transform>(npc->transform()));
  engine::Destroy(Ref<engine::SceneObject>(npc->gameObject()));
}

void PveNpcManager::KillRecord(const std::string& killName, const std::string& victimName,
                               bool isHeadShoot) {
  if (!m_PlayerModel) return;
  rules_.KillRecord(m_PlayerModel->CurName(), killName, victimName, isHeadShoot);
}
