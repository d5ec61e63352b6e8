#include "match/PvpNpcManager.h"

#include <algorithm>

#include "engine/content/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Payload.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/KeyValueStore.h"
#include "framework/LoadManager.h"
#include "hud/GamePanelExpan.h"
#include "hud/GamePanelMediator.h"
#include "match/GameAudioControl.h"
#include "match/GameManager.h"
#include "match/MatchViewEvents.h"
#include "npc/AIConfig.h"
#include "npc/ActionEnum.h"
#include "npc/ActionManager.h"
#include "npc/Npc.h"
#include "npc/NpcWeapon.h"
#include "player/body/FPSPlayer.h"
#include "player/camera/SmoothMouseLook.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"
#include "profile/Saturating.h"
#include "sdk/SDKMgr.h"

namespace {

using engine::Ref;
using engine::Transform;

constexpr int kNpcHp = 150;
constexpr float kNpcInvincibleSeconds = 2.0f;
constexpr int kScorePerMinute = 15;
constexpr float kMinDeviation = 0.05f;

constexpr int kTerroristLayer = 13;
constexpr int kPoliceLayer = 29;
constexpr int kWorldLayer = 31;

bool IsLive(const Ref<Transform>& t) { return static_cast<bool>(t); }

// Bot weapon draw over 0..99: up to the first band a sniper, up to the second a pistol, else a
// rifle.
constexpr int kAwmBand = 14;
constexpr int kM9Band = 29;
// Chance in 100 that a new bot comes in holding a grenade.
constexpr int kHoldGrenadeChance = 15;
// Beyond this squared distance an out-of-band roll throws a grenade instead of shooting.
constexpr float kGrenadeSqrDistance = 25.0f;

void Erase(std::vector<Ref<Transform>>& list, const Ref<Transform>& item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

PVPCamp Other(PVPCamp camp) { return camp == PVPCamp::RED ? PVPCamp::BLUE : PVPCamp::RED; }

PVPCamp PvpCampOf(NpcCamp camp) {
  return camp == NpcCamp::Terrorist ? PVPCamp::RED : PVPCamp::BLUE;
}

NpcCamp NpcCampOf(PVPCamp camp) {
  return camp == PVPCamp::RED ? NpcCamp::Terrorist : NpcCamp::Police;
}

int LayerOf(PVPCamp camp) { return camp == PVPCamp::RED ? kTerroristLayer : kPoliceLayer; }

const char* BodyFolderOf(PVPCamp camp) { return camp == PVPCamp::RED ? "Terrorist" : "Police"; }

}  // namespace

void PvpNpcManager::AddCreatePoint() {
  for (auto [name, list] : {std::pair{"PVPPoint01", &m_RedCreatePointList},
                            std::pair{"PVPPoint02", &m_BlueCreatePointList}}) {
    const Ref<engine::SceneObject> group = engine::SceneObject::Find(name);
    if (!group) {
      engine::Log::Warning(std::string("no ") + name + " in the scene: that camp cannot spawn");
      continue;
    }
    for (int i = 0; i < group->transform().childCount(); ++i) {
      list->push_back(group->transform().GetChild(i));
    }
  }
}

void PvpNpcManager::Init() {
  m_PvpInfoModel = MatchRoster("team");
  m_PlayerInfo = m_PvpInfoModel->PlayerInfo;
  m_PlayerModel = &QM01::PlayerModelProxy::Instance().PlayerModel();
  Player = CreatePlayer();

  const PVPCamp own = PlayerCamp();
  Side(own).NpcList.push_back(Player);
  if (SmoothMouseLook::Instance) {
    const PVPCamp enemy = Other(own);
    SmoothMouseLook::Instance->SetNpcList(
        LiveTransformList(shared_from_this(), Side(enemy).NpcList),
        MaskOf(LayerOf(enemy)) | MaskOf(kWorldLayer));
  }
  for (const auto& info : m_PvpInfoModel->BlueCampAIList)
    m_BlueNpcInfoDic.emplace_back(info, Ref<Transform>());
  for (const auto& info : m_PvpInfoModel->RedCampAIList)
    m_RedNpcInfoDic.emplace_back(info, Ref<Transform>());

  m_WinScore = QM01::PVPInfoModel::PvpGameMin() * kScorePerMinute;
  SetRedScore(0);
  SetBlueScore(0);
  RaiseView(MatchViewEvents::OpenTestWeaponPanle, false);
  RaiseView(MatchViewEvents::SetPlayer, Player);
  RaiseView(MatchViewEvents::SetGameModeIsPve, false);
  OpenSwitchWeaponPanel();
  m_RandomPlaySoundCd = static_cast<float>(engine::Random::Range(30, 100)) * 0.1f;

  engine::KeyValueStore& store = engine::KeyValueStore::Current();
  const int firstPvp = store.GetInt(FirstPvpStr, 0);
  if (firstPvp <= 0) {
    isFirstPlay = true;
    store.SetInt(FirstPvpStr, firstPvp + 1);
  }
}

PvpNpcManager::CampSide PvpNpcManager::Side(PVPCamp camp) {
  if (camp == PVPCamp::BLUE) {
    return {m_BlueNpcList,    m_BlueCreatePointList, m_BlueCreatNum,
            m_BlueNpcInfoDic, m_BlueScore,           &PvpNpcManager::SetBlueScore};
  }
  return {m_RedNpcList,    m_RedCreatePointList, m_RedCreatNum,
          m_RedNpcInfoDic, m_RedScore,           &PvpNpcManager::SetRedScore};
}

Ref<Transform> PvpNpcManager::TakeCreatePoint(CampSide& side) {
  if (side.CreatePointList.empty()) return {};
  const Ref<Transform> point = side.CreatePointList[static_cast<std::size_t>(side.CreatNum)];
  side.CreatNum = (side.CreatNum + 1) % static_cast<int>(side.CreatePointList.size());
  return point;
}

PVPCamp PvpNpcManager::PlayerCamp() const {
  return m_PlayerInfo ? m_PlayerInfo->Camp : PVPCamp::RED;
}

Ref<Transform> PvpNpcManager::CreatePlayer() {
  const auto body =
      HxFramework::LoadManager::Instance().Load<engine::ObjectTemplate>("Player/Player");
  CampSide side = Side(PlayerCamp());
  if (!body || side.CreatePointList.empty()) return {};
  const Ref<Transform> point = TakeCreatePoint(side);
  const Ref<engine::SceneObject> object =
      engine::Instantiate(body, point->position(), point->rotation());
  return object->transform().Find("FPS Player");
}

void PvpNpcManager::CreateNpc(const std::string& name, const Ref<Transform>& point,
                              const std::shared_ptr<QM01::PVPAIInfo>& info) {
  const PVPCamp camp = info->Camp;
  const auto body = HxFramework::LoadManager::Instance().Load<engine::ObjectTemplate>(
      std::string("Npc/") + BodyFolderOf(camp) + "/" + std::to_string(engine::Random::Range(0, 3)));
  if (!body) return;
  const Ref<engine::SceneObject> object =
      engine::Instantiate(body, point->position(), point->rotation());
  Ref<Npc> npc = object->GetComponent<Npc>();
  if (!npc) npc = object->AddComponent<Npc>();
  const bool enemy = camp != PlayerCamp();
  npc->Init(name, &AvoidPointList, LiveTransformList(shared_from_this(), Side(Other(camp)).NpcList),
            NpcCampOf(camp), kNpcHp, 1.0f, false, enemy, kNpcInvincibleSeconds);
  const Ref<Transform> self(object->transform());
  CampSide side = Side(camp);
  side.NpcList.push_back(self);
  for (auto& entry : side.NpcInfoDic) {
    if (entry.first == info) entry.second = self;
  }
  if (npc->m_NavMeshAgent) npc->m_NavMeshAgent->Warp(point->position());

  const int weaponDraw = engine::Random::Range(0, 100);
  const NpcWeapon weapon = weaponDraw <= kAwmBand  ? NpcWeapon::AWM
                           : weaponDraw <= kM9Band ? NpcWeapon::M9
                                                   : NpcWeapon::AKMS;
  npc->SetEquipWeapon(weapon, 1.0f);
  if (!AvoidPointList.empty()) {
    npc->SetTargetPosition(
        AvoidPointList[engine::Random::Range(0, static_cast<int>(AvoidPointList.size()))]);
  }
  npc->GetActionManager().ExcuteNewState(engine::Random::Range(0, 100) < kHoldGrenadeChance
                                             ? ActionEnum::HoldGrenadeMoveToHidePoint
                                             : ActionEnum::MoveToHidePoint);
  NpcList.push_back(npc);
  RaiseView(MatchViewEvents::AddNpcToRader, std::vector<engine::Payload>{self, enemy});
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
    if (IsLive(object)) continue;
    CreateNpc(info->Name, TakeCreatePoint(side), info);
  }
}

void PvpNpcManager::FrameFunAction(const Ref<Npc>& npc) {
  if (!npc) return;
  const auto action = npc->GetActionManager().CurAction();
  if (!action || !action->IsFinished()) return;
  const int roll = engine::Random::Range(0, 10000) % 100;
  const float moveChance = m_MoveProbability;
  const float noGrenadeShare = (100.0f - m_ThrowGrenadesProbability) / 100.0f;
  // With a target, the roll runs and shoots below the first band, stands and shoots below the
  // second, and above both may throw a grenade.
  const float runShootBand = moveChance * noGrenadeShare * 0.5f;
  const float shootBand =
      moveChance * noGrenadeShare + (100.0f - moveChance) * noGrenadeShare * 0.5f;
  const auto targetDistance = [&npc] {
    const Ref<Transform> target = npc->GetAtkTarget();
    return target ? (target->position() - npc->transform().position()).sqrMagnitude() : 0.0f;
  };
  const auto near = [&] {
    return targetDistance() < AIConfig::ForPlayerDir * AIConfig::ForPlayerDir;
  };
  ActionManager& actions = npc->GetActionManager();
  switch (action->Label()) {
    case ActionEnum::MoveToHidePoint:
    case ActionEnum::HoldGrenadeMoveToHidePoint:
      if (roll < moveChance) {
        actions.ExcuteNewState(ActionEnum::RandonMove);
      } else {
        const int squatRoll = engine::Random::Range(0, 100);
        actions.ExcuteNewState(AIConfig::SquatRate > squatRoll ? ActionEnum::SquatIdle
                                                               : ActionEnum::Idle);
      }
      break;
    case ActionEnum::Shoot:
    case ActionEnum::MoveRunShoot:
    case ActionEnum::SquatShoot:
      if (!npc->HasAtkTarget()) {
        MoveOrWander(*npc, roll);
      } else if (roll < runShootBand || near()) {
        actions.ExcuteNewState(ActionEnum::MoveRunShoot);
      } else if (roll < shootBand) {
        actions.ExcuteNewState(ActionEnum::Shoot);
      } else {
        actions.ExcuteNewState(targetDistance() > kGrenadeSqrDistance ? ActionEnum::ThrowGrenades
                                                                      : ActionEnum::Shoot);
      }
      break;
    case ActionEnum::Idle:
    case ActionEnum::RandonMove:
    case ActionEnum::SquatIdle:
      MoveOrWander(*npc, roll);
      break;
    case ActionEnum::Reload:
    case ActionEnum::MoveReload:
    case ActionEnum::ThrowGrenades:
      if (!npc->HasAtkTarget()) {
        MoveOrWander(*npc, roll);
      } else {
        actions.ExcuteNewState(roll < moveChance || near() ? ActionEnum::MoveRunShoot
                                                           : ActionEnum::Shoot);
      }
      break;
    case ActionEnum::Die:
      RemoveDead(npc);
      break;
    default:
      break;
  }
}

void PvpNpcManager::MoveOrWander(Npc& npc, int roll) {
  if (roll < m_MovePointProbability && !AvoidPointList.empty()) {
    npc.SetTargetPosition(
        AvoidPointList[engine::Random::Range(0, static_cast<int>(AvoidPointList.size()))]);
    npc.GetActionManager().ExcuteNewState(ActionEnum::MoveToHidePoint);
  } else {
    npc.GetActionManager().ExcuteNewState(ActionEnum::RandonMove);
  }
}

void PvpNpcManager::RemoveDead(const Ref<Npc>& npc) {
  NpcList.erase(std::remove(NpcList.begin(), NpcList.end(), npc), NpcList.end());
  const Ref<Transform> self(npc->transform());
  const NpcCamp camp = npc->CurCamp();
  if (camp != NpcCamp::None) {
    CampSide side = Side(PvpCampOf(camp));
    Erase(side.NpcList, self);
    for (auto& entry : side.NpcInfoDic) {
      if (entry.second == self) entry.second = {};
    }
  }
  engine::Destroy(Ref<engine::SceneObject>(npc->gameObject()));
}

void PvpNpcManager::KillRecord(const std::string& killName, const std::string& victimName,
                               bool /*isHeadShoot*/) {
  const auto walk = [&](const CampSide& side) {
    for (auto& [info, object] : side.NpcInfoDic) {
      if (info->Name == killName) {
        (this->*side.SetScore)(side.Score + 1);
        info->SetKillNumber(QM01::SaturatingAdd(info->KillNumber(), 1));
        return;
      }
      if (info->Name == victimName) {
        info->SetDieNumber(QM01::SaturatingAdd(info->DieNumber(), 1));
        return;
      }
    }
  };
  walk(Side(PVPCamp::BLUE));
  walk(Side(PVPCamp::RED));
  if (!m_PlayerInfo || !m_PlayerModel) return;
  const std::string& curName = m_PlayerModel->CurName();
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

void PvpNpcManager::PlayerReviveCountDown() {
  if (!FPSPlayer::Instance || FPSPlayer::Instance->hitPoints() >= 1.0f) return;
  if (m_CurPlayerReviveTime <= 0.0f) {
    SetCurPlayerReviveTime(m_PlayerReviveTime);
  } else {
    SetCurPlayerReviveTime(m_CurPlayerReviveTime - engine::Time::deltaTime());
  }
}

void PvpNpcManager::SetCurPlayerReviveTime(float value) {
  if (value <= 0.0f) {
    CampSide side = Side(PlayerCamp());
    if (FPSPlayer::Instance && !side.CreatePointList.empty()) {
      FPSPlayer::Instance->Revive(TakeCreatePoint(side));
    }
    if (GameManager::Instance().CanShowReviveAD()) {
      // The ad may end after this match is gone.
      const std::weak_ptr<PvpNpcManager> self = weak_from_this();
      HxSDK::SDKMgr::Instance()->ShowInterstitial(
          "GamePanel",
          [self] {
            if (const auto manager = self.lock()) manager->OpenSwitchWeaponPanel();
          },
          true, 1.0f);
    } else {
      OpenSwitchWeaponPanel();
    }
  }
  if (!IsGameOver) {
    if (QM05::GamePanelExpan* hud = QM05::GamePanelMediator::GamePanelExpan()) {
      hud->ShowReviveTime(value / m_PlayerReviveTime);
    }
  }
  m_CurPlayerReviveTime = value;
}

void PvpNpcManager::OpenSwitchWeaponPanel() {
  SetCurPlayerSwitchWeaponTime(m_PlayerSwitchWeaponTime);
  m_SwitchWeaponForTiming = engine::Time::time();
  RaiseView(MatchViewEvents::OpenSwitchWeaponPanle);
  if (FPSPlayer::Instance) FPSPlayer::Instance->isReviveOver = false;
}

void PvpNpcManager::SwitchWeaponCountDown() {
  if (m_CurPlayerSwitchWeaponTime <= 0 || engine::Time::time() - m_SwitchWeaponForTiming < 1.0f) {
    return;
  }
  m_SwitchWeaponForTiming = engine::Time::time();
  SetCurPlayerSwitchWeaponTime(m_CurPlayerSwitchWeaponTime - 1);
}

void PvpNpcManager::SetCurPlayerSwitchWeaponTime(int value) {
  if (!IsGameOver) {
    if (QM05::GamePanelExpan* hud = QM05::GamePanelMediator::GamePanelExpan()) {
      hud->SwitchWeaponCountDown(value);
    }
  }
  m_CurPlayerSwitchWeaponTime = value;
}

void PvpNpcManager::RandomPlaySound() { RandomRadioCall(m_RandomPlaySoundCd); }

void PvpNpcManager::FirstPlayChangeDeviation() {
  const int own = Side(PlayerCamp()).Score;
  const int enemy = Side(Other(PlayerCamp())).Score;
  const float deviation =
      AIConfig::PvpShootDeviation() * 0.9f * (1.0f + 0.07f * static_cast<float>(enemy - own));
  AIConfig::SetShootDeviation(std::max(deviation, kMinDeviation));
}
