#include "match/MountainSnipeNpcManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameLayers.h"
#include "match/MatchViewEvents.h"
#include "match/PveDecisions.h"
#include "npc/AIConfig.h"
#include "npc/ActionEnum.h"
#include "npc/ActionManager.h"
#include "npc/Npc.h"
#include "npc/NpcWeapon.h"
#include "player/camera/SmoothMouseLook.h"
#include "profile/GameInfoProxy.h"
#include "profile/MountainSnipeChapterProxy.h"
#include "profile/PVEInfoModel.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"

namespace {

using engine::Ref;
using engine::Transform;
using HxFramework::GameLayers;

// The bots' accuracy divisor in every chapter.
constexpr float kShootDeviation = 1.0f;
constexpr int kBaseHp = 30;
constexpr int kHpPerLevel = 5;
constexpr int kMaxHp = 150;
// Bot weapon draw over 0..99: from here up a rifle, below a pistol.
constexpr int kAkmsBand = 50;

}  // namespace

int MountainSnipeNpcManager::BotHp(int lastLevelId) {
  // In 64 bits: a damaged save's level must not overflow the product.
  const long long hp = static_cast<long long>(lastLevelId) * kHpPerLevel + kBaseHp;
  return static_cast<int>(std::min<long long>(hp, kMaxHp));
}

void MountainSnipeNpcManager::AddCreatePoint() {
  m_PveInfoModel = QM01::GameInfoProxy::Instance().MountainSnipeInfo;
  std::vector<Ref<Transform>> vantage;
  CollectPoints("PlayerPoint", vantage);
  if (!vantage.empty()) {
    m_PlayerCreatePoint = vantage[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(vantage.size())))];
  }
  CollectPoints("EnemyPoint", m_CreatePointList);
}

void MountainSnipeNpcManager::AddAvoidPoint() { CollectPoints("EnemyPoint", AvoidPointList); }

void MountainSnipeNpcManager::Init() {
  if (!m_PveInfoModel) {
    engine::Log::Info("mountain-snipe match without a set-up: no bots");
    m_PveInfoModel = std::make_shared<QM01::PVEInfoModel>();
  }
  AIConfig::SetShootDeviation(kShootDeviation);
  m_PlayerModel = &QM01::PlayerModelProxy::Instance().PlayerModel();
  Player = CreatePlayer();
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
  m_MaxNpcNum = PveRules::MaxNpcNum(m_PveInfoModel->CurrentLevelId);
}

Ref<Transform> MountainSnipeNpcManager::CreatePlayer() {
  return CreatePlayerAt(m_PlayerCreatePoint);
}

void MountainSnipeNpcManager::CreateNpc(const std::string& name,
                                        const Ref<Transform>& createPoint) {
  const Ref<Npc> npc = CreateNpcBody("Terrorist", createPoint);
  if (!npc) return;
  const int hp = BotHp(QM01::MountainSnipeChapterProxy::Instance().GetLastChapter().LastLevelId());
  npc->Init(name, &AvoidPointList, LiveList(playerList_), NpcCamp::Terrorist, hp,
            m_PveInfoModel->EnemyDamage, true, false, 0.0f);
  if (npc->m_NavMeshAgent) npc->m_NavMeshAgent->Warp(createPoint->position());
  npc->GetActionManager().ExcuteNewState(ActionEnum::Idle);
  // It picks no target until a hit wakes it.
  npc->IsShootTarget = false;
  npc->SetEquipWeapon(engine::Random::Range(0, 100) >= kAkmsBand ? NpcWeapon::AKMS : NpcWeapon::M9,
                      1.0f);
  NpcList.push_back(npc);
  const Ref<Transform> self(npc->transform());
  m_EnemyNpcList.push_back(self);
  RaiseView(MatchViewEvents::AddNpcToRader, std::vector<engine::Payload>{self, true});
}

void MountainSnipeNpcManager::FrameFun() {
  NpcManager::FrameFun();
  SpawnNext();
  rules_.TickDelay(engine::Time::deltaTime());
}

void MountainSnipeNpcManager::SpawnNext() {
  if (static_cast<int>(NpcList.size()) >= m_MaxNpcNum || TotalNpcNum <= 0 || !Player) return;
  const Ref<Transform> point =
      DrawPoint(PveRules::SpawnCandidates(m_CreatePointList, NpcList, Player->position()));
  if (!point) return;
  CreateNpc(m_BotName, point);
  --TotalNpcNum;
}

void MountainSnipeNpcManager::FrameFunAction(const Ref<Npc>& npc) {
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
  // This mode's bots never throw.
  table.throwGrenadesProbability = 0.0f;
  table.randomMoveRests = true;
  table.avoidPoints = &AvoidPointList;
  table.draw = DecisionDraws();
  table.Decide(*npc, *label, c);
}

void MountainSnipeNpcManager::RemoveDead(const Ref<Npc>& npc) {
  NpcList.erase(std::remove(NpcList.begin(), NpcList.end(), npc), NpcList.end());
  Erase(m_EnemyNpcList, Ref<Transform>(npc->transform()));
  engine::Destroy(Ref<engine::SceneObject>(npc->gameObject()));
}

void MountainSnipeNpcManager::KillRecord(const std::string& killName, const std::string& victimName,
                                         bool isHeadShoot) {
  if (!m_PlayerModel) return;
  rules_.KillRecord(m_PlayerModel->CurName(), killName, victimName, isHeadShoot);
}
