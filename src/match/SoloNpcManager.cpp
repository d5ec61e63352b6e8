/*
 * Runs the free-for-all on one list of bodies and one roster. AddCreatePoint has to fill the spawn
 * points before Init, which falls back on them for missing avoid points and places the player.
 * Init only enters the bots in the roster; FrameFun then creates a body for entries without one,
 * which covers both the first spawn and each respawn. FrameFunAction picks a bot's next action
 * when one ends, or removes a dead bot and so frees its entry. Player and bots draw from the same
 * spawn index.
 */
#include "match/SoloNpcManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Payload.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameLayers.h"
#include "match/GunDecisions.h"
#include "match/MatchViewEvents.h"
#include "npc/AIConfig.h"
#include "npc/ActionEnum.h"
#include "npc/ActionManager.h"
#include "npc/Npc.h"
#include "npc/NpcWeapon.h"
#include "player/camera/SmoothMouseLook.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"
#include "profile/Saturating.h"

namespace {

using engine::Ref;
using engine::Transform;
using HxFramework::GameLayers;

// Consecutive spawns are this many points apart in list order, drawn each time.
constexpr int kMinStep = 3;
constexpr int kMaxStep = 7;

}  // namespace

void SoloNpcManager::AddCreatePoint() {
  CollectPoints("PathPoint", m_CreatePointList);
  // A map without path points spawns everyone at the camps' points, so the match still plays.
  if (m_CreatePointList.empty()) {
    CollectPoints("PVPPoint01", m_CreatePointList);
    CollectPoints("PVPPoint02", m_CreatePointList);
  }
  if (m_CreatePointList.size() < static_cast<std::size_t>(kMaxStep)) {
    engine::Log::Warning("free-for-all needs at least 7 points in PathPoint, the map has " +
                         std::to_string(m_CreatePointList.size()) +
                         ": spawns wrap round the few there are");
  }
}

void SoloNpcManager::Init() {
  // The bots need places to walk to. The spawn points stand in, so AddCreatePoint must have run
  // before this.
  if (AvoidPointList.empty()) {
    engine::Log::Warning("no avoid points in PathPoint: the bots move between the spawn points");
    AvoidPointList = m_CreatePointList;
  }
  m_PvpInfoModel = MatchRoster("free-for-all");
  m_PlayerInfo = m_PvpInfoModel->PlayerInfo;
  m_PlayerModel = &QM01::PlayerModelProxy::Instance().PlayerModel();
  // The game-over flag goes in by address, so its current value can be read later. weak_from_this
  // gives an empty pointer unless a shared_ptr already owns the manager, so Init cannot move into
  // the constructor.
  revive_.SetHooks({[this] { return TakeCreatePoint(); }, &IsGameOver, weak_from_this()});
  Player = CreatePlayer();
  if (Player) m_NpcList.push_back(Player);
  // The mask holds both camps' layers because bots of either camp are the player's enemies here.
  if (SmoothMouseLook::Instance) {
    SmoothMouseLook::Instance->SetNpcList(
        LiveList(m_NpcList),
        GameLayers::Mask({GameLayers::Terrorist, GameLayers::Police, GameLayers::World}));
  }
  // The entries start without a body; FrameFun creates the bots.
  for (const auto& info : m_PvpInfoModel->BlueCampAIList)
    m_NpcInfoDic.emplace_back(info, Ref<Transform>());
  for (const auto& info : m_PvpInfoModel->RedCampAIList)
    m_NpcInfoDic.emplace_back(info, Ref<Transform>());
  m_WinScore = 15;
  RaiseView(MatchViewEvents::OpenTestWeaponPanle, false);
  RaiseView(MatchViewEvents::SetPlayer, Player);
  RaiseView(MatchViewEvents::SetGameModeIsPve, false);
  OpenSwitchWeaponPanel();
  // Draws 30 to 99, which gives a first wait of 3.0 to 9.9.
  m_RandomPlaySoundCd = static_cast<float>(engine::Random::Range(30, 100)) * 0.1f;
  isFirstPlay = CountFirstPlay(FirstSoloStr, 1);
}

Ref<Transform> SoloNpcManager::TakeCreatePoint() {
  if (m_CreatePointList.empty()) return {};
  const int count = static_cast<int>(m_CreatePointList.size());
  // The point is read before the index moves. With 10 points, index 8 and a step of 5, point 8 is
  // handed out and the index becomes 13 % 10 = 3. The upper bound of Range is excluded, hence
  // kMaxStep + 1.
  const Ref<Transform> point = m_CreatePointList[static_cast<std::size_t>(m_CreatNum)];
  // With 7 points or more one subtraction always brings the index back; the modulo also keeps a
  // smaller map in range.
  m_CreatNum = (m_CreatNum + engine::Random::Range(kMinStep, kMaxStep + 1)) % count;
  return point;
}

Ref<Transform> SoloNpcManager::CreatePlayer() { return CreatePlayerAt(TakeCreatePoint()); }

void SoloNpcManager::CreateNpc(const std::string& name, const Ref<Transform>& createPoint,
                               const std::shared_ptr<QM01::PVPAIInfo>& aiInfo) {
  // The second value is true for a bot of the other camp, and for all bots when there is no player
  // profile. The callback holds its own copy of the spawn point and moves the navigation agent
  // there, if the bot has one.
  RosterBot how{kNpcHp, !m_PlayerInfo || aiInfo->Camp != m_PlayerInfo->Camp, kNpcInvincibleSeconds,
                [createPoint](Npc& npc) {
                  if (npc.m_NavMeshAgent) npc.m_NavMeshAgent->Warp(createPoint->position());
                }};
  const Ref<Npc> npc = CreateRosterBot(name, aiInfo, createPoint, how, m_NpcList, m_NpcInfoDic);
  if (!npc) return;
  npc->GetActionManager().ExcuteNewState(engine::Random::Range(0, 100) < kHoldGrenadeChance
                                             ? ActionEnum::HoldGrenadeMoveToHidePoint
                                             : ActionEnum::MoveToHidePoint);
  Enlist(npc);
}

void SoloNpcManager::FrameFun() {
  NpcManager::FrameFun();
  if (!m_CreatePointList.empty()) {
    // A bot that could not be created keeps its empty entry and is tried again on the next frame,
    // at a newly drawn point.
    for (auto& [info, body] : m_NpcInfoDic) {
      if (body) continue;
      CreateNpc(info->Name, TakeCreatePoint(), info);
    }
  }
  PlayerReviveCountDown();
  SwitchWeaponCountDown();
  RandomPlaySound();
  FirstPlayChangeDeviation();
}

void SoloNpcManager::FrameFunAction(const Ref<Npc>& npc) {
  const auto label = FinishedAction(npc);
  // An empty label means there is nothing to decide yet, so the bot carries on with what it is
  // doing.
  if (!label) return;
  const int c = DecisionRoll();
  // Death is dealt with before the table, because RemoveDead destroys the bot and no new action
  // may start on it.
  if (*label == ActionEnum::Die) {
    RemoveDead(npc);
    return;
  }
  // The table is built afresh for each decision, so a changed probability counts from the next
  // one.
  GunDecisions table =
      GunTable(m_MovePointProbability, m_MoveProbability, m_ThrowGrenadesProbability);
  table.findPlayerRow = true;
  table.Skirmish(*npc, *label, c);
}

void SoloNpcManager::RemoveDead(const Ref<Npc>& npc) {
  // NpcList holds the bots but the other lists hold transforms, so the transform is fetched first.
  // The body is destroyed last, once the lists no longer contain it.
  const Ref<Transform> self(npc->transform());
  NpcList.erase(std::remove(NpcList.begin(), NpcList.end(), npc), NpcList.end());
  Erase(m_NpcList, self);
  ForgetBody(m_NpcInfoDic, self);
  engine::Destroy(Ref<engine::SceneObject>(npc->gameObject()));
}

void SoloNpcManager::KillRecord(const std::string& killName, const std::string& victimName,
                                bool /*isHeadShoot*/) {
  // The roster holds only bots, so the player's own kills and deaths are counted separately below,
  // by name.
  CountRosterKill(m_NpcInfoDic, killName, victimName);
  if (!m_PlayerInfo || !m_PlayerModel) return;
  const std::string& curName = m_PlayerModel->CurName();
  if (curName == killName) {
    m_PlayerInfo->SetKillNumber(QM01::SaturatingAdd(m_PlayerInfo->KillNumber(), 1));
  } else if (curName == victimName) {
    m_PlayerInfo->SetDieNumber(QM01::SaturatingAdd(m_PlayerInfo->DieNumber(), 1));
  }
}

void SoloNpcManager::RandomPlaySound() { RandomRadioCall(m_RandomPlaySoundCd); }

void SoloNpcManager::FirstPlayChangeDeviation() {
  // The gap is the best bot's kills minus the player's: 7 against 4 gives 3, and it turns negative
  // when the player leads. An empty roster counts as 0 kills.
  int top = 0;
  for (const auto& [info, body] : m_NpcInfoDic) top = std::max(top, info->KillNumber());
  const int own = m_PlayerInfo ? m_PlayerInfo->KillNumber() : 0;
  SetDeviationByGap(AIConfig::SoloShootDeviation(), top - own);
}

float SoloNpcManager::GetDifferentialRatio() const {
  int dead = 0;
  for (const auto& [info, body] : m_NpcInfoDic) dead = std::max(dead, info->DieNumber());
  const int own = m_PlayerInfo ? m_PlayerInfo->KillNumber() : 0;
  // 15 * 0.4 is 6, so 9 kills against at most 3 deaths of one bot give 6 / 6 = 1.
  return std::abs(static_cast<float>(own - dead)) / (static_cast<float>(m_WinScore) * 0.4f);
}
