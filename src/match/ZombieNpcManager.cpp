/*
 * Runs a match in which everybody starts human, two drawn bots turn into zombies when a countdown
 * ends, and the game is over once the human list is empty. FrameFun creates bodies for roster
 * entries without one: an entry that is kept means a respawn, an erased one means the bot is out.
 * FrameFunAction acts when a bot's action ends and picks the next one, converts the bot or removes
 * it. AddCreatePoint must fill the point lists before Init, which draws a start point and places
 * the player.
 */
#include "match/ZombieNpcManager.h"

#include <algorithm>

#include "data/UIUtil.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/Payload.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameLayers.h"
#include "framework/LoadManager.h"
#include "hud/GamePanelExpan.h"
#include "hud/GamePanelMediator.h"
#include "match/MatchViewEvents.h"
#include "npc/AIConfig.h"
#include "npc/ActionManager.h"
#include "npc/Npc.h"
#include "npc/NpcWeapon.h"
#include "npc/ZombieNpc.h"
#include "player/body/FPSPlayer.h"
#include "player/camera/SmoothMouseLook.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"
#include "profile/Saturating.h"

namespace {

using engine::Ref;
using engine::Transform;
using HxFramework::GameLayers;

constexpr int kZombieHp = 400;
constexpr int kHumanHp = 150;
constexpr float kDamageRatio = 0.65f;
// Counts for each kill by a bot of the zombie roster, and for the player's kills while the
// player's camp is not blue.
constexpr int kZombieKillWorth = 3;
// Zombies beyond this many raise the attack bonus the HUD shows.
constexpr int kFreeZombies = 2;
// The bots that can be drawn at the end of the countdown: every human but the player (index 0).
constexpr int kDrawnBots = 9;

// The point at the list's turn index; the index then moves on and wraps.
Ref<Transform> TakeTurn(const std::vector<Ref<Transform>>& points, int& next) {
  if (points.empty()) return {};
  // The modulo on reading keeps an index in range even if the list has become shorter since the
  // last turn. With 4 points and index 3, point 3 is returned and the index goes back to 0.
  const Ref<Transform> point = points[static_cast<std::size_t>(next) % points.size()];
  next = (next + 1) % static_cast<int>(points.size());
  return point;
}

// Returns an empty reference when the template does not load; the caller has to test for it.
Ref<engine::SceneObject> InstantiateAt(const std::string& path, const Transform& point) {
  const auto body = HxFramework::LoadManager::Instance().Load<engine::ObjectTemplate>(path);
  if (!body) return {};
  return engine::Instantiate(body, point.position(), point.rotation());
}

}  // namespace

void ZombieNpcManager::AddCreatePoint() {
  const Ref<engine::SceneObject> pathPoint = engine::SceneObject::Find("PathPoint");
  if (!pathPoint) {
    engine::Log::Warning("no PathPoint in the scene: nobody can spawn");
    return;
  }
  for (int i = 0; i < pathPoint->transform().childCount(); ++i) {
    const Ref<Transform> point = pathPoint->transform().GetChild(i);
    // Both camps get the same points in the same order, but each walks through them with its own
    // index.
    m_RedCreatePointList.push_back(point);
    m_BlueCreatePointList.push_back(point);
  }
}

void ZombieNpcManager::Init() {
  m_PvpInfoModel = MatchRoster("zombie");
  m_PlayerInfo = m_PvpInfoModel->PlayerInfo;
  m_PlayerModel = &QM01::PlayerModelProxy::Instance().PlayerModel();
  // A random start spreads the first spawns differently from match to match. The draw needs at
  // least one point.
  if (!m_BlueCreatePointList.empty()) {
    m_BlueCreatNum = engine::Random::Range(0, static_cast<int>(m_BlueCreatePointList.size()));
  }
  // The player goes in before any bot and so takes index 0 of the human list. The draw at the end
  // of the countdown counts on that and starts at index 1.
  Player = CreatePlayer();
  if (Player) m_BlueNpcList.push_back(Player);
  if (SmoothMouseLook::Instance) {
    SmoothMouseLook::Instance->SetNpcList(
        LiveList(m_RedNpcList), GameLayers::Mask({GameLayers::Terrorist, GameLayers::World}));
  }
  // Both camps of the roster enter the human side. The zombie roster stays empty until
  // ConvertInfected moves an entry over.
  for (const auto& info : m_PvpInfoModel->BlueCampAIList)
    m_BlueNpcInfoDic.emplace_back(info, Ref<Transform>());
  for (const auto& info : m_PvpInfoModel->RedCampAIList)
    m_BlueNpcInfoDic.emplace_back(info, Ref<Transform>());
  AIConfig::SetShootDeviation(AIConfig::ZombieShootDeviation());
  RaiseView(MatchViewEvents::OpenTestWeaponPanle, true);
  RaiseView(MatchViewEvents::SetPlayer, Player);
  RaiseView(MatchViewEvents::SetGameModeIsPve, false);
  // Gives a first wait of 3.0 to 9.9.
  m_RandomPlaySoundCd = static_cast<float>(engine::Random::Range(30, 100)) * 0.1f;
  if (IsTestMap()) {
    TestMapPoint(m_RedCreatePointList);
    TestMapPoint(m_BlueCreatePointList);
  }
}

PVPCamp ZombieNpcManager::PlayerCamp() const {
  // Without a player profile the camp is red, so the red points and the red index are used.
  return m_PlayerInfo ? m_PlayerInfo->Camp : PVPCamp::RED;
}

std::vector<Ref<Transform>>& ZombieNpcManager::PlayerPoints() {
  return PlayerCamp() == PVPCamp::BLUE ? m_BlueCreatePointList : m_RedCreatePointList;
}

// Returned by reference so that TakeTurn moves the camp's own counter. The player and that camp's
// bots share the turn, and whoever spawns next gets the following point.
int& ZombieNpcManager::PlayerPointIndex() {
  return PlayerCamp() == PVPCamp::BLUE ? m_BlueCreatNum : m_RedCreatNum;
}

Ref<Transform> ZombieNpcManager::CreatePlayer() {
  return CreatePlayerAt(TakeTurn(PlayerPoints(), PlayerPointIndex()));
}

// Builds a zombie body, enters it in the zombie lists and starts it idle. With no point or no
// template the result is empty and the roster entry keeps no body, so FrameFun tries again on a
// later frame.
Ref<ZombieNpc> ZombieNpcManager::CreateZombie(const std::string& name,
                                              const Ref<Transform>& createPoint,
                                              const std::shared_ptr<QM01::PVPAIInfo>& aiInfo) {
  if (!createPoint) return {};
  const int model = engine::Random::Range(0, 3);
  const Ref<engine::SceneObject> object =
      InstantiateAt("Npc/Zombie/" + std::to_string(model), *createPoint);
  if (!object) return {};
  const Ref<ZombieNpc> zombie = object->AddComponent<ZombieNpc>();
  // The human list is passed as the zombie's enemies. The Terrorist camp is what later sends this
  // bot to the zombie branch of FrameFunAction.
  zombie->Init(name, &AvoidPointList, LiveList(m_BlueNpcList), NpcCamp::Terrorist, kZombieHp, 1.0f,
               false, false, 0.0f);
  zombie->zombieID = model;
  const Ref<Transform> self(object->transform());
  m_RedNpcList.push_back(self);
  // The entry is found by its roster object, not by name. Storing the body here is what stops
  // FrameFun from creating a second one.
  for (auto& entry : m_RedNpcInfoDic) {
    if (entry.first == aiInfo) entry.second = self;
  }
  if (zombie->m_NavMeshAgent) zombie->m_NavMeshAgent->Warp(createPoint->position());
  zombie->GetActionManager().ExcuteNewState(ActionEnum::Idle);
  NpcList.push_back(zombie);
  // The flag is true when the player is not on the zombies' side.
  RaiseView(MatchViewEvents::AddNpcToRader,
            std::vector<engine::Payload>{self, PlayerCamp() != PVPCamp::RED});
  return zombie;
}

void ZombieNpcManager::CreateNpc(const std::string& name, const Ref<Transform>& createPoint,
                                 const std::shared_ptr<QM01::PVPAIInfo>& aiInfo) {
  // The roster camp only chooses the look of the body. Each human bot is set up as Police and
  // fights the zombie list, whichever camp it came from.
  const bool red = aiInfo->Camp == PVPCamp::RED;
  const Ref<Npc> npc = CreateNpcBody(red ? "Terrorist" : "Police", createPoint);
  if (!npc) return;
  npc->Init(name, &AvoidPointList, LiveList(m_RedNpcList), NpcCamp::Police, kHumanHp, 1.0f, false,
            false, 0.0f);
  const Ref<Transform> self(npc->transform());
  m_BlueNpcList.push_back(self);
  for (auto& entry : m_BlueNpcInfoDic) {
    if (entry.first == aiInfo) entry.second = self;
  }
  // A terrorist body fights on the human side: the infected player's aim assist looks for
  // humans on the police layer.
  if (red && self->childCount() > 0)
    UIUtil::ChangeLayer(self->GetChild(0)->gameObject(), GameLayers::Police);
  if (npc->m_NavMeshAgent) npc->m_NavMeshAgent->Warp(createPoint->position());

  npc->SetEquipWeapon(DrawBotWeapon(), kDamageRatio);
  // The target is set before the move action starts, so that the action has somewhere to go.
  MoveToRandomPoint(*npc);
  // Draws of 0 to 14 out of 0 to 99 start with a grenade in hand, that is 15 in 100.
  npc->GetActionManager().ExcuteNewState(engine::Random::Range(0, 100) < 15
                                             ? ActionEnum::HoldGrenadeMoveToHidePoint
                                             : ActionEnum::MoveToHidePoint);
  NpcList.push_back(npc);
  RaiseView(MatchViewEvents::AddNpcToRader,
            std::vector<engine::Payload>{self, PlayerCamp() != PVPCamp::BLUE});
}

void ZombieNpcManager::MoveToRandomPoint(Npc& npc) {
  // Without avoid points the bot keeps the target it had.
  if (AvoidPointList.empty()) return;
  npc.SetTargetPosition(
      AvoidPointList[engine::Random::Range(0, static_cast<int>(AvoidPointList.size()))]);
}

void ZombieNpcManager::FrameFun() {
  NpcManager::FrameFun();
  // On a test map no bots are created and neither the countdown nor the end of the match is
  // checked.
  if (IsTestMap()) return;
  // The sizes are taken before this frame's spawns, so a new body is counted one frame later.
  SetRedNum(static_cast<int>(m_RedNpcList.size()));
  SetBlueNum(static_cast<int>(m_BlueNpcList.size()));
  // The countdown is stepped only while it is above zero, and the last step stores zero or less.
  // The draw of the first zombies therefore runs once from here.
  if (m_ZombieCountDown > 0.0f) SetZombieCountDown(m_ZombieCountDown - engine::Time::deltaTime());
  if (m_BlueNpcList.empty() && !IsGameOver) GameOver(false);
  // Creating a bot fills in the body of an existing entry and adds or removes none, so the
  // references of this loop stay valid.
  for (auto& [info, body] : m_RedNpcInfoDic) {
    if (body || m_RedCreatePointList.empty()) continue;
    CreateZombie(info->Name, TakeTurn(m_RedCreatePointList, m_RedCreatNum), info);
  }
  for (auto& [info, body] : m_BlueNpcInfoDic) {
    if (body || m_BlueCreatePointList.empty()) continue;
    CreateNpc(info->Name, TakeTurn(m_BlueCreatePointList, m_BlueCreatNum), info);
  }
  PlayerReviveCountDown();
  RandomPlaySound();
}

void ZombieNpcManager::SetRedNum(int value) {
  // The views are told only about a change. Five zombies give an attack bonus of 5 - 2 = 3, and
  // two or fewer give 0.
  if (value == m_RedNum) return;
  SetAtkUp(std::max(0, value - kFreeZombies));
  RaiseView(MatchViewEvents::RefreshRedScore, value);
  m_RedNum = value;
}

void ZombieNpcManager::SetBlueNum(int value) {
  if (value == m_BlueNum) return;
  RaiseView(MatchViewEvents::RefreshBlueScore, value);
  m_BlueNum = value;
}

void ZombieNpcManager::SetAtkUp(int value) {
  if (QM05::GamePanelExpan* hud = QM05::GamePanelMediator::GamePanelExpan()) {
    hud->ZombieAttackUp(value);
  }
  m_AtkUp = value;
}

void ZombieNpcManager::SetZombieCountDown(float value) {
  if (QM05::GamePanelExpan* hud = QM05::GamePanelMediator::GamePanelExpan()) {
    hud->ZombieCountDown(value);
  }
  if (value <= 0.0f) {
    std::vector<int> bots;
    for (int i = 1; i <= kDrawnBots; ++i) bots.push_back(i);
    // Two different places are drawn by taking the first out of the list before the second draw.
    // If offset 2 picks place 3, then 1, 2, 4 to 9 remain, and offset 2 now picks place 4.
    const auto first = bots.begin() + engine::Random::Range(0, kDrawnBots);
    const int i1 = *first;
    bots.erase(first);
    const int i2 = bots[static_cast<std::size_t>(engine::Random::Range(0, kDrawnBots - 1))];
    for (const int index : {i1, i2}) {
      // A short roster has no bot at that place.
      if (index >= static_cast<int>(m_BlueNpcList.size())) continue;
      const Ref<Transform> bot = m_BlueNpcList[static_cast<std::size_t>(index)];
      const Ref<Npc> npc = bot ? bot->GetComponent<Npc>() : Ref<Npc>();
      // The bot stays in the human lists for now; ConvertInfected exchanges it once FrameFunAction
      // sees its Infected action end.
      if (npc) npc->Infected("");
    }
  }
  m_ZombieCountDown = value;
}

void ZombieNpcManager::FrameFunAction(const Ref<Npc>& npc) {
  const auto label = FinishedAction(npc);
  if (!label) return;
  const int c = DecisionRoll();
  // The camp given at set-up selects the branch. Infection is handled only for humans, and
  // conversion and removal come before any new action because they destroy the body.
  if (npc->CurCamp() == NpcCamp::Police) {
    if (*label == ActionEnum::Infected) {
      ConvertInfected(npc);
    } else if (*label == ActionEnum::Die) {
      RemoveDeadHuman(npc);
    } else {
      HumanDecision(*npc, *label, c);
    }
  } else if (*label == ActionEnum::Die) {
    RemoveDeadZombie(npc);
  } else {
    ZombieDecision(*npc, *label);
  }
}

void ZombieNpcManager::HumanDecision(Npc& npc, ActionEnum finished, int c) {
  ActionManager& actions = npc.GetActionManager();
  // The new hiding place must be drawn before the move starts, or the bot would head for its old
  // target.
  const auto hide = [&] {
    MoveToRandomPoint(npc);
    actions.ExcuteNewState(ActionEnum::MoveToHidePoint);
  };
  switch (finished) {
    case ActionEnum::Idle:
    case ActionEnum::SquatIdle:
      hide();
      break;
    case ActionEnum::MoveToHidePoint:
    case ActionEnum::HoldGrenadeMoveToHidePoint: {
      const int d = engine::Random::Range(0, 100);
      // With a SquatRate of 30, draws 0 to 29 squat and 30 to 99 stand.
      actions.ExcuteNewState(AIConfig::SquatRate > d ? ActionEnum::SquatIdle : ActionEnum::Idle);
      break;
    }
    case ActionEnum::RandonMove:
      // With a probability of 50, rolls below 50 go to a hiding place and the others keep roaming.
      if (c < m_MovePointProbability) {
        hide();
      } else {
        actions.ExcuteNewState(ActionEnum::RandonMove);
      }
      break;
    case ActionEnum::FindPlayer:
      actions.ExcuteNewState(ActionEnum::Shoot);
      break;
    case ActionEnum::Shoot:
    case ActionEnum::MoveRunShoot:
    case ActionEnum::SquatShoot:
      // A lost target sends the bot back into hiding. Otherwise rolls up to 24 shoot again, 25 to
      // 74 reload, and from 75 on the distance decides between a grenade and another shot.
      if (!npc.HasAtkTarget()) {
        hide();
      } else if (c <= 24) {
        actions.ExcuteNewState(ActionEnum::Shoot);
      } else if (c <= 74) {
        actions.ExcuteNewState(ActionEnum::Reload);
      } else {
        const Ref<Transform> target = npc.GetAtkTarget();
        // Compares squared lengths: 25 stands for 5 units, so a target 6 units away gives 36 and
        // draws a grenade, while one 4 units away gives 16 and is shot at.
        const bool far =
            target && (target->position() - npc.transform().position()).sqrMagnitude() > 25.0f;
        actions.ExcuteNewState(far ? ActionEnum::ThrowGrenades : ActionEnum::Shoot);
      }
      break;
    case ActionEnum::Reload:
    case ActionEnum::MoveReload:
    case ActionEnum::ThrowGrenades:
      if (!npc.HasAtkTarget()) {
        hide();
      } else {
        actions.ExcuteNewState(ActionEnum::Shoot);
      }
      break;
    case ActionEnum::Escape: {
      // A bot whose PreAction was a reload goes idle rather than reload again; one with another
      // PreAction, or none, reloads.
      const auto before = actions.PreAction();
      actions.ExcuteNewState(before && before->Label() == ActionEnum::Reload ? ActionEnum::Idle
                                                                             : ActionEnum::Reload);
      break;
    }
    default:
      break;
  }
}

void ZombieNpcManager::ZombieDecision(Npc& npc, ActionEnum finished) {
  ActionManager& actions = npc.GetActionManager();
  switch (finished) {
    case ActionEnum::Idle:
    case ActionEnum::Escape:
    case ActionEnum::MoveToEnemy:
      // Idle starts again for as long as there is no target, which makes the zombie look for one
      // each time it ends. With a target, CanAtk decides between striking and closing in.
      if (!npc.HasAtkTarget()) {
        actions.ExcuteNewState(ActionEnum::Idle);
      } else {
        actions.ExcuteNewState(npc.CanAtk() ? ActionEnum::ZombieAtk : ActionEnum::MoveToEnemy);
      }
      break;
    case ActionEnum::ZombieAtk:
      // After a strike the zombie moves first, and the end of that move checks again whether it
      // can attack.
      actions.ExcuteNewState(npc.HasAtkTarget() ? ActionEnum::MoveToEnemy : ActionEnum::Idle);
      break;
    default:
      break;
  }
}

// Swaps a human bot for a zombie under the same roster object, so its name and counts carry over.
// The old body serves as the spawn point and is therefore destroyed last.
void ZombieNpcManager::ConvertInfected(const Ref<Npc>& npc) {
  const Ref<Transform> self(npc->transform());
  NpcList.erase(std::remove(NpcList.begin(), NpcList.end(), npc), NpcList.end());
  Erase(m_BlueNpcList, self);
  const auto entry = std::find_if(m_BlueNpcInfoDic.begin(), m_BlueNpcInfoDic.end(),
                                  [&self](const auto& e) { return e.second == self; });
  if (entry != m_BlueNpcInfoDic.end()) {
    const std::shared_ptr<QM01::PVPAIInfo> info = entry->first;
    // The zombie entry has to exist before CreateZombie runs, because that call looks it up to
    // store the new body. If the creation fails, the empty entry lets FrameFun spawn the zombie at
    // an ordinary point.
    m_RedNpcInfoDic.emplace_back(info, Ref<Transform>());
    // The zombie rises where the human stood, facing the same way.
    if (const Ref<ZombieNpc> zombie = CreateZombie(info->Name, self, info)) {
      if (const Ref<Transform> birth = zombie->transform().Find("ZombieBirth")) {
        birth->gameObject().SetActive(true);
      }
    }
    m_BlueNpcInfoDic.erase(entry);
  }
  engine::Destroy(Ref<engine::SceneObject>(npc->gameObject()));
}

// Humans never come back: the entry goes with the body, or the frame step would create it again.
void ZombieNpcManager::RemoveDeadHuman(const Ref<Npc>& npc) {
  const Ref<Transform> self(npc->transform());
  NpcList.erase(std::remove(NpcList.begin(), NpcList.end(), npc), NpcList.end());
  Erase(m_BlueNpcList, self);
  m_BlueNpcInfoDic.erase(std::remove_if(m_BlueNpcInfoDic.begin(), m_BlueNpcInfoDic.end(),
                                        [&self](const auto& e) { return e.second == self; }),
                         m_BlueNpcInfoDic.end());
  engine::Destroy(Ref<engine::SceneObject>(npc->gameObject()));
}

void ZombieNpcManager::RemoveDeadZombie(const Ref<Npc>& npc) {
  const Ref<Transform> self(npc->transform());
  NpcList.erase(std::remove(NpcList.begin(), NpcList.end(), npc), NpcList.end());
  Erase(m_RedNpcList, self);
  // The entry stays in the roster without a body, so FrameFun brings the zombie back; a dead
  // human's entry is erased instead.
  ForgetBody(m_RedNpcInfoDic, self);
  engine::Destroy(Ref<engine::SceneObject>(npc->gameObject()));
}

void ZombieNpcManager::KillRecord(const std::string& killName, const std::string& victimName,
                                  bool /*isHeadShoot*/) {
  // A killer and a victim may stand in different rosters, so both are searched. The player is in
  // neither and is counted below.
  CountRosterKill(m_BlueNpcInfoDic, killName, victimName);
  CountRosterKill(m_RedNpcInfoDic, killName, victimName, kZombieKillWorth);
  if (!m_PlayerInfo || !m_PlayerModel) return;
  const std::string& curName = m_PlayerModel->CurName();
  if (curName == killName) {
    m_PlayerInfo->SetKillNumber(QM01::SaturatingAdd(
        m_PlayerInfo->KillNumber(), PlayerCamp() == PVPCamp::BLUE ? 1 : kZombieKillWorth));
  } else if (curName == victimName) {
    m_PlayerInfo->SetDieNumber(QM01::SaturatingAdd(m_PlayerInfo->DieNumber(), 1));
  }
}

void ZombieNpcManager::PlayerReviveCountDown() {
  // Below one hit point the player counts as dead; above that the countdown rests.
  if (!FPSPlayer::Instance || FPSPlayer::Instance->hitPoints() >= 1.0f) return;
  // A time of zero or less means no countdown is running, so the full time is set first. Later
  // frames take it down until the setter revives the player.
  if (m_CurPlayerReviveTime <= 0.0f) {
    SetCurPlayerReviveTime(m_PlayerReviveTime);
  } else {
    SetCurPlayerReviveTime(m_CurPlayerReviveTime - engine::Time::deltaTime());
  }
}

void ZombieNpcManager::SetCurPlayerReviveTime(float value) {
  if (value <= 0.0f && FPSPlayer::Instance) {
    // With no spawn point the player stays dead. The stored time is then zero or less, so the next
    // frame starts a full countdown again.
    if (const Ref<Transform> point = TakeTurn(PlayerPoints(), PlayerPointIndex())) {
      FPSPlayer::Instance->Revive(point);
    }
  }
  if (!IsGameOver) {
    if (QM05::GamePanelExpan* hud = QM05::GamePanelMediator::GamePanelExpan()) {
      // The display gets the share that is left: 1.5 of 3 seconds shows 0.5. It is left alone
      // after the match has ended.
      hud->ShowReviveTime(value / m_PlayerReviveTime);
    }
  }
  m_CurPlayerReviveTime = value;
}

void ZombieNpcManager::PlayerInfected() {
  if (!Player) return;
  // Leaving the human list matters for the end of the match, which comes when that list is empty.
  // The search below keeps a repeated call from entering the player among the zombies twice.
  Erase(m_BlueNpcList, Player);
  if (std::find(m_RedNpcList.begin(), m_RedNpcList.end(), Player) == m_RedNpcList.end()) {
    m_RedNpcList.push_back(Player);
  }
}

void ZombieNpcManager::RandomPlaySound() { RandomRadioCall(m_RandomPlaySoundCd); }
