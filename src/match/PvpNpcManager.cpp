/*
 * Runs a team match between a red and a blue camp, with the player in one of them. Init reads the
 * roster, creates the player and fills each camp's roster with entries that have no body; Respawn
 * gives such entries a bot on a later frame. When a bot's Die action finishes, RemoveDead empties
 * its entry again, which is what brings the bot back. KillRecord feeds the score setters, and
 * these end the match. Spawn and avoid points must be collected before Init, and most methods
 * reach a camp's data through Side.
 */
#include "match/PvpNpcManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Payload.h"
#include "engine/core/Random.h"
#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameLayers.h"
#include "match/GameAudioControl.h"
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

constexpr int kScorePerMinute = 15;
// A knife or sniper bot heads only for avoid points at least this far ahead of its spawn point.
constexpr float kAheadDistance = 3.0f;

PVPCamp Other(PVPCamp camp) { return camp == PVPCamp::RED ? PVPCamp::BLUE : PVPCamp::RED; }

// Any camp but Terrorist becomes BLUE, including None, so callers must rule None out first.
PVPCamp PvpCampOf(NpcCamp camp) {
  return camp == NpcCamp::Terrorist ? PVPCamp::RED : PVPCamp::BLUE;
}

NpcCamp NpcCampOf(PVPCamp camp) {
  return camp == PVPCamp::RED ? NpcCamp::Terrorist : NpcCamp::Police;
}

int LayerOf(PVPCamp camp) {
  return camp == PVPCamp::RED ? GameLayers::Terrorist : GameLayers::Police;
}

const char* BodyFolderOf(PVPCamp camp) { return camp == PVPCamp::RED ? "Terrorist" : "Police"; }

constexpr PvpNpcManager::CampRules kTeamRules{"team", PvpNpcManager::FirstPvpStr, 0,
                                              &AIConfig::PvpShootDeviation, false};

}  // namespace

PvpNpcManager::PvpNpcManager() : PvpNpcManager(kTeamRules) {}

PvpNpcManager::PvpNpcManager(const CampRules& rules) : rules_(rules) {
  revive_.offersTrialWeapon = rules.offersTrialWeapon;
}

void PvpNpcManager::AddCreatePoint() {
  CollectPoints("PVPPoint01", m_RedCreatePointList);
  CollectPoints("PVPPoint02", m_BlueCreatePointList);
  // A camp without points of its own shares the other camp's, and a map without any spawns at
  // the path points, so the match still plays.
  if (m_RedCreatePointList.empty()) m_RedCreatePointList = m_BlueCreatePointList;
  // If red was the empty one, it already holds blue's points here and this line does nothing. With
  // 0 red and 4 blue points both camps use the same 4, each with its own counter.
  if (m_BlueCreatePointList.empty()) m_BlueCreatePointList = m_RedCreatePointList;
  if (m_RedCreatePointList.empty()) {
    CollectPoints("PathPoint", m_RedCreatePointList);
    m_BlueCreatePointList = m_RedCreatePointList;
  }
}

void PvpNpcManager::Init() {
  // Bots take their first target from this list, so the spawn points of both camps stand in when
  // it is empty.
  if (AvoidPointList.empty()) {
    engine::Log::Warning("no avoid points in PathPoint: the bots move between the spawn points");
    AvoidPointList = m_RedCreatePointList;
    AvoidPointList.insert(AvoidPointList.end(), m_BlueCreatePointList.begin(),
                          m_BlueCreatePointList.end());
  }
  m_PvpInfoModel = MatchRoster(rules_.modeName);
  // Must be set before CreatePlayer, because PlayerCamp answers RED while there is no player info.
  m_PlayerInfo = m_PvpInfoModel->PlayerInfo;
  m_PlayerModel = &QM01::PlayerModelProxy::Instance().PlayerModel();
  // A revived player takes the next point of the same rotation that the camp's bots use. The weak
  // reference needs this object to be held by a shared_ptr already, which rules out doing this in
  // the constructor.
  revive_.SetHooks({[this] {
                      CampSide side = Side(PlayerCamp());
                      return TakeCreatePoint(side);
                    },
                    &IsGameOver, weak_from_this()});
  Player = CreatePlayer();

  const PVPCamp own = PlayerCamp();
  // The bots of the other camp receive this list as their enemies in CreateNpc, so the player has
  // to be in it to be targeted.
  Side(own).NpcList.push_back(Player);
  if (SmoothMouseLook::Instance) {
    const PVPCamp enemy = Other(own);
    SmoothMouseLook::Instance->SetNpcList(LiveList(Side(enemy).NpcList),
                                          GameLayers::Mask({LayerOf(enemy), GameLayers::World}));
  }
  // The empty second half marks a bot as waiting for a body, so Respawn creates the first bots
  // just as it replaces dead ones.
  for (const auto& info : m_PvpInfoModel->BlueCampAIList)
    m_BlueNpcInfoDic.emplace_back(info, Ref<Transform>());
  for (const auto& info : m_PvpInfoModel->RedCampAIList)
    m_RedNpcInfoDic.emplace_back(info, Ref<Transform>());

  // Four minutes, for example, give a target of 60. It has to be set before the scores, because
  // against a target of 0 even a score of 0 would end the match.
  m_WinScore = QM01::PVPInfoModel::PvpGameMin() * kScorePerMinute;
  SetRedScore(0);
  SetBlueScore(0);
  RaiseView(MatchViewEvents::OpenTestWeaponPanle, false);
  RaiseView(MatchViewEvents::SetPlayer, Player);
  RaiseView(MatchViewEvents::SetGameModeIsPve, false);
  if (!rules_.offersTrialWeapon) OpenSwitchWeaponPanel();
  // The upper bound is excluded, so the first wait is 3.0 to 9.9 in steps of 0.1.
  m_RandomPlaySoundCd = static_cast<float>(engine::Random::Range(30, 100)) * 0.1f;
  isFirstPlay = CountFirstPlay(rules_.firstPlayKey, rules_.firstPlayLimit);
}

// Bundles one camp's data with its score setter, so spawning, removal and scoring need no copy for
// each camp. Anything but BLUE is answered with red's data.
PvpNpcManager::CampSide PvpNpcManager::Side(PVPCamp camp) {
  if (camp == PVPCamp::BLUE) {
    return {m_BlueNpcList,    m_BlueCreatePointList, m_BlueCreatNum,
            m_BlueNpcInfoDic, m_BlueScore,           &PvpNpcManager::SetBlueScore};
  }
  return {m_RedNpcList,    m_RedCreatePointList, m_RedCreatNum,
          m_RedNpcInfoDic, m_RedScore,           &PvpNpcManager::SetRedScore};
}

Ref<Transform> PvpNpcManager::TakeCreatePoint(CampSide& side) {
  // Without this return the modulo below would divide by zero. With three points the counter runs
  // 0, 1, 2 and back to 0.
  if (side.CreatePointList.empty()) return {};
  const Ref<Transform> point = side.CreatePointList[static_cast<std::size_t>(side.CreatNum)];
  side.CreatNum = (side.CreatNum + 1) % static_cast<int>(side.CreatePointList.size());
  return point;
}

PVPCamp PvpNpcManager::PlayerCamp() const {
  return m_PlayerInfo ? m_PlayerInfo->Camp : PVPCamp::RED;
}

Ref<Transform> PvpNpcManager::CreatePlayer() {
  CampSide side = Side(PlayerCamp());
  if (side.CreatePointList.empty()) return {};
  return CreatePlayerAt(TakeCreatePoint(side));
}

void PvpNpcManager::CreateNpc(const std::string& name, const Ref<Transform>& point,
                              const std::shared_ptr<QM01::PVPAIInfo>& info) {
  const PVPCamp camp = info->Camp;
  const Ref<Npc> npc = CreateNpcBody(BodyFolderOf(camp), point);
  // The roster entry stays empty when no body could be made, so Respawn tries again on the next
  // frame, with the next spawn point.
  if (!npc) return;
  const bool enemy = camp != PlayerCamp();
  npc->Init(name, &AvoidPointList, LiveList(Side(Other(camp)).NpcList), NpcCampOf(camp), kNpcHp,
            1.0f, false, enemy, kNpcInvincibleSeconds);
  const Ref<Transform> self(npc->transform());
  CampSide side = Side(camp);
  side.NpcList.push_back(self);
  for (auto& entry : side.NpcInfoDic) {
    // Ties the new body to its roster entry, matched by pointer rather than by name. Without it
    // Respawn would take the entry as still waiting and create another bot each frame.
    if (entry.first == info) entry.second = self;
  }
  if (npc->m_NavMeshAgent) npc->m_NavMeshAgent->Warp(point->position());
  ArmNewBot(*npc, *point);
  NpcList.push_back(npc);
  RaiseView(MatchViewEvents::AddNpcToRader, std::vector<engine::Payload>{self, enemy});
}

void PvpNpcManager::ArmNewBot(Npc& npc, const Transform& /*point*/) {
  npc.SetEquipWeapon(DrawBotWeapon(), 1.0f);
  if (!AvoidPointList.empty()) {
    // The target is set before the move action starts, so that the move begins with a place to go.
    npc.SetTargetPosition(
        AvoidPointList[engine::Random::Range(0, static_cast<int>(AvoidPointList.size()))]);
  }
  npc.GetActionManager().ExcuteNewState(engine::Random::Range(0, 100) < kHoldGrenadeChance
                                            ? ActionEnum::HoldGrenadeMoveToHidePoint
                                            : ActionEnum::MoveToHidePoint);
}

// Collects the avoid points in front of a spawn point, and keeps track of the nearest point in any
// direction. That one is returned alone when nothing lies ahead, so the result is empty only if
// the list has no usable point.
std::vector<Ref<Transform>> PvpNpcManager::AvoidPointsAhead(const Transform& point) {
  std::vector<Ref<Transform>> ahead;
  Ref<Transform> nearest;
  float nearestDistance = std::numeric_limits<float>::infinity();
  for (const Ref<Transform>& avoid : AvoidPointList) {
    if (!avoid) continue;
    const engine::Vector3 gap = avoid->position() - point.position();
    // Measures the distance along the facing direction, not the straight line. Facing (0, 0, 1), a
    // gap of (5, 0, 2) gives 2 and is left out although it is over 5 units long, while (0, 0, 4)
    // gives 4 and is kept.
    if (engine::Vector3::Dot(point.forward(), gap) > kAheadDistance) ahead.push_back(avoid);
    if (gap.sqrMagnitude() < nearestDistance) {
      nearestDistance = gap.sqrMagnitude();
      nearest = avoid;
    }
  }
  if (ahead.empty() && nearest) {
    // Warns once per match manager rather than at every spawn, and names only the first such
    // point.
    if (!loggedNoPointAhead_) {
      engine::Log::Warning("spawn point " + point.gameObject().name +
                           " has no avoid point ahead: its bots go to the nearest one");
      loggedNoPointAhead_ = true;
    }
    ahead.push_back(nearest);
  }
  return ahead;
}

void PvpNpcManager::FrameFun() {
  NpcManager::FrameFun();
  Respawn(PVPCamp::RED);
  Respawn(PVPCamp::BLUE);
  PlayerReviveCountDown();
  SwitchWeaponCountDown();
  RandomPlaySound();
  FirstPlayChangeDeviation();
}

void PvpNpcManager::Respawn(PVPCamp camp) {
  CampSide side = Side(camp);
  if (side.CreatePointList.empty()) return;
  for (auto& [info, object] : side.NpcInfoDic) {
    // An entry with a body is left alone. CreateNpc fills in the empty ones while this loop runs,
    // which is harmless because it assigns to entries and adds none.
    if (object) continue;
    CreateNpc(info->Name, TakeCreatePoint(side), info);
  }
}

GunDecisions PvpNpcManager::Decisions() const {
  // Built anew for each decision, so a change to the probabilities takes effect at the next one.
  return GunTable(m_MovePointProbability, m_MoveProbability, m_ThrowGrenadesProbability);
}

void PvpNpcManager::FrameFunAction(const Ref<Npc>& npc) {
  const auto label = FinishedAction(npc);
  if (!label) return;
  const int c = DecisionRoll();
  // Death is handled before the decision table, since the bot is about to be destroyed and must
  // not start another action.
  if (*label == ActionEnum::Die) {
    RemoveDead(npc);
    return;
  }
  Decisions().Team(*npc, *label, c);
}

void PvpNpcManager::RemoveDead(const Ref<Npc>& npc) {
  NpcList.erase(std::remove(NpcList.begin(), NpcList.end(), npc), NpcList.end());
  const Ref<Transform> self(npc->transform());
  const NpcCamp camp = npc->CurCamp();
  // A bot without a camp is in neither camp's list, and PvpCampOf would send it to blue.
  if (camp != NpcCamp::None) {
    CampSide side = Side(PvpCampOf(camp));
    Erase(side.NpcList, self);
    // Empties the roster entry but keeps the bot's info, which lets Respawn create it again under
    // the same name. The lists are cleared before the body is destroyed.
    ForgetBody(side.NpcInfoDic, self);
  }
  engine::Destroy(Ref<engine::SceneObject>(npc->gameObject()));
}

void PvpNpcManager::KillRecord(const std::string& killName, const std::string& victimName,
                               bool /*isHeadShoot*/) {
  const auto walk = [&](const CampSide& side) {
    // Both rosters are walked because killer and victim can be in different camps. Only the roster
    // that holds the killer scores, so a red bot killing a blue one adds a point to red alone.
    if (CountRosterKill(side.NpcInfoDic, killName, victimName) == RosterRow::Killer)
      (this->*side.SetScore)(side.Score + 1);
  };
  walk(Side(PVPCamp::BLUE));
  walk(Side(PVPCamp::RED));
  if (!m_PlayerInfo || !m_PlayerModel) return;
  const std::string& curName = m_PlayerModel->CurName();
  // The player is matched by current name, apart from the bots' rosters: a kill raises the
  // personal count and the camp's score, a death only the personal count.
  if (curName == killName) {
    m_PlayerInfo->SetKillNumber(QM01::SaturatingAdd(m_PlayerInfo->KillNumber(), 1));
    const CampSide own = Side(PlayerCamp());
    (this->*own.SetScore)(own.Score + 1);
  } else if (curName == victimName) {
    m_PlayerInfo->SetDieNumber(QM01::SaturatingAdd(m_PlayerInfo->DieNumber(), 1));
  }
}

void PvpNpcManager::SetRedScore(int value) {
  m_RedScore = value;
  RaiseView(MatchViewEvents::RefreshRedScore, value);
  // The score is stored and shown first, so the winning point appears before the match ends. Later
  // kills still raise the score, but IsGameOver prevents a second ending. Red reaching the target
  // is a win only for a red player.
  if (value >= m_WinScore && !IsGameOver) {
    GameAudioControl::PlaySound("terwin", 1.0f);
    GameOver(PlayerCamp() == PVPCamp::RED);
  }
}

void PvpNpcManager::SetBlueScore(int value) {
  m_BlueScore = value;
  RaiseView(MatchViewEvents::RefreshBlueScore, value);
  if (value >= m_WinScore && !IsGameOver) {
    GameAudioControl::PlaySound("ctwin", 1.0f);
    GameOver(PlayerCamp() == PVPCamp::BLUE);
  }
}

void PvpNpcManager::RandomPlaySound() { RandomRadioCall(m_RandomPlaySoundCd); }

void PvpNpcManager::FirstPlayChangeDeviation() {
  const int own = Side(PlayerCamp()).Score;
  const int enemy = Side(Other(PlayerCamp())).Score;
  // The gap is positive when the player's camp is behind: 7 against 10 gives 3, and the reverse
  // gives -3. Working from PlayerCamp keeps the sign right for a player in either camp.
  SetDeviationByGap(rules_.savedDeviation(), enemy - own);
}
