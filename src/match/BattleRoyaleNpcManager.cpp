/*
 * Runs a last-one-standing match in which roster bots and the player drop from a plane into a
 * shrinking poison circle. Init makes the plane before the player and the bots, who board it, and
 * FrameFun then drives the countdowns, the circle, the plane and the hunters. Bodies live in
 * m_NpcList and NpcList, bots still in the running in NpcInfoList, and AICount is a mere number of
 * fillers without bodies. KillRecord updates the standings and decides the end, while RemoveDead
 * clears a body later, once its death action has finished.
 */
#include "match/BattleRoyaleNpcManager.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/Payload.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "framework/LoadManager.h"
#include "framework/ViewInteractionDispacher.h"
#include "framework/ui/ZRCommonUIData.h"
#include "hud/GamePanelExpan.h"
#include "hud/GamePanelMediator.h"
#include "match/GunDecisions.h"
#include "match/MatchViewEvents.h"
#include "npc/AIConfig.h"
#include "npc/ActionEnum.h"
#include "npc/ActionManager.h"
#include "npc/Npc.h"
#include "npc/NpcWeapon.h"
#include "player/body/FPSPlayer.h"
#include "profile/PVPCamp.h"
#include "profile/PVPCountryProxy.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"
#include "profile/Saturating.h"
#include "profile/VORXMapProxy.h"
#include "sdk/MainThreadExecuter.h"

namespace {

using engine::Ref;
using engine::Transform;
using engine::Vector3;

constexpr int kBotHp = 300;
// Bots and the player board the plane this far above their point.
constexpr float kBoardingHeight = 100.0f;
constexpr float kMinPoisonRadius = 20.0f;
// The circle object's radius and height at scale 1.
constexpr float kPoisonModelRadius = 50.0f;
constexpr float kPoisonHeightScale = 5.0f;
constexpr float kPoisonDepth = -50.0f;
constexpr int kBridgeMapId = 3;
constexpr float kBridgePoisonRadius = 350.0f;
constexpr int kBotPoisonDamage = 2;
constexpr int kPlayerPoisonDamage = 7;
// Seconds the poison keeps a bot heading for cover, and the player's arrow to the centre shown.
constexpr float kPoisonMemory = 1.5f;
constexpr float kPruneInterval = 2.0f;
constexpr float kPruneMargin = 10.0f;
// With fewer cover points than this, pruning leaves the list as it is.
constexpr std::size_t kFewestAvoidPoints = 6;
constexpr float kNeverPruneAgain = 999999.0f;
constexpr float kReviveOfferDelay = 2.0f;
// The most filler deaths that one recorded kill sets off.
constexpr int kFillerRounds = 2;
// Bots send hunters after the player once this few are left.
constexpr std::size_t kTwoHuntersAt = 10;
constexpr std::size_t kThreeHuntersBelow = 6;
// Many bots alive soften each one's aim at least this much per bot.
constexpr float kDeviationPerBot = 0.015f;

// Squared length on the ground plane. Height is left out, so a body still in the air is judged by
// the spot below it; compare the result with a squared radius or take its root.
float Flat(Vector3 v) { return v.x * v.x + v.z * v.z; }

}  // namespace

void BattleRoyaleNpcManager::Init() {
  CreatePlane();
  CreatePoison();
  m_PvpInfoModel = MatchRoster("battle royale");
  m_PlayerInfo = m_PvpInfoModel->PlayerInfo;
  m_PlayerModel = &QM01::PlayerModelProxy::Instance().PlayerModel();
  // weak_from_this works only once a shared_ptr owns the manager, so this belongs in Init and
  // cannot move to the constructor.
  revive_.SetHooks({{}, &IsGameOver, weak_from_this()});
  // A working copy: landing points are drawn out of it below, while AvoidPointList keeps its
  // points until the poison prunes them.
  CurCreatePointList = AvoidPointList;
  if (Plane) {
    CreatePlayer(Plane->position(), Plane->rotation());
  } else {
    CreatePlayer(Vector3::zero(), engine::Quaternion::identity());
  }
  for (const auto& info : m_PvpInfoModel->BlueCampAIList)
    m_NpcInfoDic.emplace_back(info, Ref<Transform>());
  for (const auto& info : m_PvpInfoModel->RedCampAIList)
    m_NpcInfoDic.emplace_back(info, Ref<Transform>());
  for (const auto& entry : m_NpcInfoDic) NpcInfoList.push_back(entry.first);
  const int minutes = QM01::PVPInfoModel::PvpGameMin();
  // Half a minute for each minute after the first, plus one full minute: 5 minutes give (4 * 0.5 +
  // 1) * 60 = 180 seconds. The circle's shrinking is paced by this value.
  GameTime =
      static_cast<float>(static_cast<int>((static_cast<float>(minutes - 1) * 0.5f + 1.0f) * 60.0f));
  RaiseView(MatchViewEvents::OpenTestWeaponPanle, false);
  RaiseView(MatchViewEvents::SetPlayer, Player);
  RaiseView(MatchViewEvents::SetGameModeIsPve, true);
  if (CurCreatePointList.size() < m_NpcInfoDic.size() + 1) {
    engine::Log::Warning(
        "battle royale needs a landing point per bot and one for the player, "
        "PathPoint has " +
        std::to_string(CurCreatePointList.size()));
  }
  for (const auto& [info, body] : m_NpcInfoDic) {
    if (CurCreatePointList.empty()) break;
    const auto drawn = CurCreatePointList.begin() +
                       engine::Random::Range(0, static_cast<int>(CurCreatePointList.size()));
    const Ref<Transform> point = *drawn;
    // A drawn point leaves the list, so no two bots draw the same entry, and what remains after
    // the loop becomes the player's choice of landing points.
    CurCreatePointList.erase(drawn);
    CreateNpc(info->Name, point, info);
  }
  // Left among the survivors, a bot that never came would keep the match from being won.
  for (const auto& [info, body] : m_NpcInfoDic) {
    if (body) continue;
    engine::Log::Warning("battle royale bot " + info->Name + " has no body: it leaves the match");
    std::erase(NpcInfoList, info);
  }
  PlayerCreatePointList = CurCreatePointList;
  UpdatePlayerFallPoint();
  UpdateSurvivorNum();
}

void BattleRoyaleNpcManager::CreatePoison() {
  const auto circle =
      HxFramework::LoadManager::Instance().Load<engine::ObjectTemplate>("Effect/Poison");
  if (circle) {
    const Ref<engine::SceneObject> object = engine::Instantiate(
        circle, Vector3(0.0f, kPoisonDepth, 0.0f), engine::Quaternion::identity());
    Poison = Ref<Transform>(object->transform());
  } else {
    engine::Log::Warning("no Effect/Poison template: the circle hurts but is not seen");
  }
  // The maximum must be settled before SetCurPoisonRadius below, which starts the circle at full
  // size; PoisonReduce also scales its speed by it.
  const QM01::PVPMapModel* map = QM01::VORXMapProxy::Instance().FndCurMap();
  if (map && map->MapId == kBridgeMapId) MaxPoisonRadius = kBridgePoisonRadius;
  SetCurPoisonRadius(MaxPoisonRadius);
}

void BattleRoyaleNpcManager::CreateNpc(const std::string& name, const Ref<Transform>& createPoint,
                                       const std::shared_ptr<QM01::PVPAIInfo>& aiInfo) {
  // The hook captures the landing point by value and stores it as FallPoint, which PlaneMove later
  // compares with the plane's position to decide when this bot jumps.
  const RosterBot how{kBotHp, false, 0.0f, [this, createPoint](Npc& npc) {
                        npc.Id = static_cast<int>(NpcList.size());
                        npc.Plane = Plane;
                        npc.FallPoint = createPoint;
                      }};
  const Ref<Npc> npc =
      CreateRosterBot(name, aiInfo, Plane ? Plane : createPoint, how, m_NpcList, m_NpcInfoDic);
  if (!npc) return;
  // The first LandingNum bots skip the flight and start under a parachute above their landing
  // point; the rest begin at the plane, or at their point when there is no plane.
  if (LandingNum > 0) {
    // The agent goes off before the body is lifted, because the descent is driven by the
    // rigidbody's velocity and not by the navigation mesh.
    if (npc->m_NavMeshAgent) npc->m_NavMeshAgent->SetEnabled(false);
    if (createPoint) {
      npc->transform().SetPosition(createPoint->position() + Vector3::up() * kBoardingHeight);
    }
    npc->CreateParachute();
    npc->BrollyHop();
    if (npc->m_Animator) {
      npc->m_Animator->SetFloat("WeaponType", static_cast<float>(npc->EquipWeapon()));
    }
    if (const Ref<engine::Rigidbody> body = npc->Rigidbody()) body->SetVelocity(Vector3::down());
    npc->GetActionManager().ExcuteNewState(ActionEnum::Idle);
    --LandingNum;
  } else {
    npc->GetActionManager().ExcuteNewState(ActionEnum::MoveToHidePoint);
  }
  Enlist(npc);
}

int BattleRoyaleNpcManager::SurvivorNum() const {
  // The added one is the player: 9 bots and 20 fillers show as 30.
  return static_cast<int>(NpcInfoList.size()) + AICount + 1;
}

void BattleRoyaleNpcManager::UpdateSurvivorNum() {
  RaiseView(MatchViewEvents::RefreshPveKillNum,
            std::to_string(SurvivorNum()) + "/" + std::to_string(kSurvivorTotal));
}

void BattleRoyaleNpcManager::FrameFun() {
  NpcManager::FrameFun();
  PlayerReviveCountDown();
  SwitchWeaponCountDown();
  PoisonReduce();
  PlaneMove();
  FirstPlayChangeDeviation();
  FPSPlayer* player = FPSPlayer::Instance.get();
  // PlaneMove has just run and may have destroyed the plane, hence the fresh test. Each passed
  // point is replaced by another from PlayerCreatePointList, which shrinks with every choice; once
  // it is empty, a player still aboard is made to jump.
  if (player && !player->StartFalling && Plane && PlanePassed(PlayerFallPoint)) {
    if (PlayerCreatePointList.empty()) {
      PlayerBrollyHop();
    } else {
      UpdatePlayerFallPoint();
    }
  }
  SendHunters();
}

void BattleRoyaleNpcManager::SendHunters() {
  const std::size_t inMap = NpcList.size();
  // With 5 bots left the limit is 3 and with 6 to 10 it is 2; above 10 it stays as it was. Hunters
  // already sent count towards it, so the loop only fills the free places, in list order.
  if (inMap < kThreeHuntersBelow) {
    MaxPlayerNum = 3;
  } else if (inMap <= kTwoHuntersAt) {
    MaxPlayerNum = 2;
  }
  for (const Ref<Npc>& npc : NpcList) {
    if (m_FindPlayerNum >= MaxPlayerNum) break;
    if (!npc || npc->IsFindPlayer() || npc->Hp() <= 0) continue;
    npc->SetIsFindPlayer(true);
    npc->AppointAtkTarget(Player);
    npc->GetActionManager().ExcuteNewState(ActionEnum::FindPlayer);
    ++m_FindPlayerNum;
  }
}

void BattleRoyaleNpcManager::PlayerReviveCountDown() {
  // The frame that uses up the delay still returns, so the action runs on the next one.
  if (m_DelayTime > 0.0f) {
    m_DelayTime -= engine::Time::deltaTime();
    return;
  }
  if (!m_DelayAction) return;
  const std::function<void()> action = std::move(m_DelayAction);
  // A moved-from function has no specified content, so the member is cleared by hand. Doing it
  // before the call also lets the action set a new delayed action without losing it.
  m_DelayAction = nullptr;
  action();
}

void BattleRoyaleNpcManager::OpenSwitchWeaponPanel() {
  SetCurPlayerSwitchWeaponTime(revive_.m_PlayerSwitchWeaponTime);
  revive_.m_SwitchWeaponForTiming = engine::Time::time();
  if (FPSPlayer::Instance) FPSPlayer::Instance->isReviveOver = true;
}

void BattleRoyaleNpcManager::SetCurPoisonRadius(float value) {
  // The radius is stored before the test for the circle object, so damage and pruning work even
  // when nothing is drawn. A radius of 350 gives a horizontal scale of 7, and the floor of 20
  // gives 0.4.
  m_CurPoisonRadius = std::max(value, kMinPoisonRadius);
  if (!Poison) return;
  Poison->SetLocalScale({m_CurPoisonRadius / kPoisonModelRadius, kPoisonHeightScale,
                         m_CurPoisonRadius / kPoisonModelRadius});
  if (QM05::GamePanelExpan* hud = QM05::GamePanelMediator::GamePanelExpan()) {
    hud->PoisonUpdate(Poison);
  }
}

void BattleRoyaleNpcManager::PoisonReduce() {
  // Guards the division below against a zero match length.
  if (GameTime == 0.0f) GameTime = 60.0f;
  const float dt = engine::Time::deltaTime();
  // The shrinking is linear: a maximum of 350 over 180 seconds loses about 1.94 units a second and
  // reaches the floor of 20 after about 170 seconds.
  SetCurPoisonRadius(m_CurPoisonRadius - dt / GameTime * MaxPoisonRadius);
  PoisonHitCd -= dt;
  MovePointCd -= dt;
  if (PoisonHitCd <= 0.0f) {
    PoisonHitCd = 1.0f;
    HurtOutsideCircle();
  }
  if (MovePointCd <= 0.0f) PruneAvoidPoints();
}

void BattleRoyaleNpcManager::HurtOutsideCircle() {
  // CreatePoison puts the circle object at x and z zero, so the fallback gives the same centre as
  // long as the object has not moved.
  const Vector3 centre = Poison ? Poison->position() : Vector3::zero();
  const float reach = m_CurPoisonRadius * m_CurPoisonRadius;
  // A hit may kill and a kill edits the lists; walk a copy.
  const std::vector<Ref<Transform>> everyone = m_NpcList;
  for (const Ref<Transform>& body : everyone) {
    // A body exactly on the edge is spared.
    if (!body || Flat(body->position() - centre) <= reach) continue;
    if (body == Player) {
      FPSPlayer* player = FPSPlayer::Instance.get();
      if (!player) continue;
      // At 1.5 seconds this outlasts the one second between poison hits, so it does not run out
      // while the player stays outside.
      player->ShowPahtTime = kPoisonMemory;
      player->ApplyDamage(Vector3::zero(), "", "Poison", kPlayerPoisonDamage, false);
      if (QM05::GamePanelExpan* hud = QM05::GamePanelMediator::GamePanelExpan()) hud->PoisonHit();
    } else if (const Ref<Npc> npc = body->GetComponent<Npc>()) {
      npc->Hit("", "Poison", kBotPoisonDamage, false, Vector3::zero(), {});
      npc->InPoison = kPoisonMemory;
    }
  }
}

void BattleRoyaleNpcManager::PruneAvoidPoints() {
  if (AvoidPointList.size() < kFewestAvoidPoints) return;
  MovePointCd = kPruneInterval;
  const Vector3 centre = Poison ? Poison->position() : Vector3::zero();
  const float keep = std::max(m_CurPoisonRadius - kPruneMargin, 0.0f);
  // Walking from the back keeps the indexes still to be visited valid after an erase. Empty
  // references are dropped along with points outside the kept radius, which is 90 for a circle of
  // 100.
  for (std::size_t i = AvoidPointList.size(); i-- > 0;) {
    const Ref<Transform>& point = AvoidPointList[i];
    if (point && std::sqrt(Flat(point->position() - centre)) <= keep) continue;
    AvoidPointList.erase(AvoidPointList.begin() + static_cast<std::ptrdiff_t>(i));
    if (AvoidPointList.empty()) {
      // Nowhere safe is left: every bot that picks a point walks towards the player.
      AvoidPointList.push_back(Player);
      MovePointCd = kNeverPruneAgain;
      return;
    }
  }
}

void BattleRoyaleNpcManager::FirstPlayChangeDeviation() {
  int top = 0;
  for (const auto& [info, body] : m_NpcInfoDic) top = std::max(top, info->KillNumber());
  const int own = m_PlayerInfo ? m_PlayerInfo->KillNumber() : 0;
  // The gap is the best bot's kills minus the player's: 7 against 4 passes 3, and a leading player
  // passes a negative number.
  SetDeviationByGap(AIConfig::SoloShootDeviation(), top - own);
  const float crowd = kDeviationPerBot * static_cast<float>(NpcList.size());
  // The crowd value only raises the deviation and never lowers it: with 20 bots alive the floor is
  // 0.3.
  if (AIConfig::ShootDeviation() < crowd) AIConfig::SetShootDeviation(crowd);
}

void BattleRoyaleNpcManager::FrameFunAction(const Ref<Npc>& npc) {
  if (!npc) return;
  // A bot killed in the air or off the mesh must still leave the lists.
  const auto label = FinishedAction(npc);
  // An unfinished action gives an empty label, which compares unequal to Die and falls through to
  // the later tests.
  if (label == ActionEnum::Die) {
    RemoveDead(npc);
    return;
  }
  // A bot that is still landing or off the mesh makes no ground decisions.
  if (npc->isLanding) return;
  if (npc->m_NavMeshAgent && !npc->m_NavMeshAgent->isOnNavMesh()) return;
  if (!label) return;
  const int c = DecisionRoll();
  GunDecisions table =
      GunTable(m_MovePointProbability, m_MoveProbability, m_ThrowGrenadesProbability);
  table.findPlayerRow = true;
  table.reloadCooldown = true;
  table.huntersSeek = true;
  table.Skirmish(*npc, *label, c);
}

void BattleRoyaleNpcManager::RemoveDead(const Ref<Npc>& npc) {
  const Ref<Transform> self(npc->transform());
  NpcList.erase(std::remove(NpcList.begin(), NpcList.end(), npc), NpcList.end());
  // Gives the hunter's place back, so SendHunters can send another bot; without it the count would
  // stay at the limit and the hunt would dry up.
  if (npc->IsFindPlayer()) --m_FindPlayerNum;
  Erase(m_NpcList, self);
  ForgetBody(m_NpcInfoDic, self);
  engine::Destroy(Ref<engine::SceneObject>(npc->gameObject()));
}

void BattleRoyaleNpcManager::KillRecord(const std::string& killName, const std::string& victimName,
                                        bool /*isHeadShoot*/) {
  CountRosterKill(m_NpcInfoDic, killName, victimName);
  const std::string curName = m_PlayerModel ? m_PlayerModel->CurName() : std::string();
  if (m_PlayerInfo && curName == killName) {
    m_PlayerInfo->SetKillNumber(QM01::SaturatingAdd(m_PlayerInfo->KillNumber(), 1));
  } else if (curName == victimName) {
    if (m_PlayerInfo) m_PlayerInfo->SetDieNumber(QM01::SaturatingAdd(m_PlayerInfo->DieNumber(), 1));
    // The first death schedules one revive offer and the second ends the match, since the flag is
    // set here and not when the offer is accepted.
    if (isPlayerRevive) {
      if (!IsGameOver) GameOver(false);
    } else {
      isPlayerRevive = true;
      // Capturing the bare pointer is enough here: the action is stored in the manager itself and
      // run from its own FrameFun.
      m_DelayAction = [this] { OpenRevivePanel(); };
      m_DelayTime = kReviveOfferDelay;
    }
  }
  const auto victim =
      std::find_if(NpcInfoList.begin(), NpcInfoList.end(),
                   [&victimName](const auto& info) { return info->Name == victimName; });
  // The bot leaves the running as soon as its death is reported, though its body stays until the
  // death action ends.
  if (victim != NpcInfoList.end()) NpcInfoList.erase(victim);
  UpdateSurvivorNum();
  if (AICount > 0 && !IsGameOver) RunOnExecuter(IEReduceAICount());
  const bool playerAlive = FPSPlayer::Instance && FPSPlayer::Instance->hitPoints() > 0.0f;
  // Fillers do not hold up the victory: it comes when the last roster bot is gone, whatever
  // AICount still says.
  if (NpcInfoList.empty() && playerAlive && !IsGameOver) GameOver(true);
}

// The executer is made on first use, so a match without the services started still runs these.
void BattleRoyaleNpcManager::RunOnExecuter(engine::Sequence sequence) {
  MainThreadExecuter::Instance();
  MainThreadExecuter::executeCoroutine(std::move(sequence));
}

std::weak_ptr<BattleRoyaleNpcManager> BattleRoyaleNpcManager::Weak() {
  return std::static_pointer_cast<BattleRoyaleNpcManager>(shared_from_this());
}

// The weak pointer is passed by value, so the coroutine keeps its own copy across its waits.
engine::Sequence BattleRoyaleNpcManager::IEReduceAICount() { return FillerRounds(Weak()); }

// Runs on the executer, which outlives the match: it holds the manager weakly and stops once the
// match is over or gone.
engine::Sequence BattleRoyaleNpcManager::FillerRounds(std::weak_ptr<BattleRoyaleNpcManager> weak) {
  for (int round = 0; round < kFillerRounds; ++round) {
    // The upper bound is exclusive, so the wait is 2.0 to 4.9 seconds.
    co_await engine::WaitSeconds(static_cast<float>(engine::Random::Range(20, 50)) * 0.1f);
    // Locked after the wait and released at the end of the round, so the strong pointer never
    // spans a wait and cannot keep a finished match alive.
    const std::shared_ptr<BattleRoyaleNpcManager> self = weak.lock();
    if (!self || self->IsGameOver) co_return;
    // Several of these sequences can run at once, one per recorded kill, so another may have used
    // up the fillers during the wait. The second test also protects FillerKill, which draws from
    // NpcInfoList.
    if (self->AICount <= 0 || self->NpcInfoList.empty()) co_return;
    self->FillerKill();
  }
}

// Stages a death without a body: a random surviving bot is credited with killing a made-up name,
// and the survivor number drops by one. It does not go through KillRecord, so it starts no further
// filler rounds.
void BattleRoyaleNpcManager::FillerKill() {
  --AICount;
  const std::shared_ptr<QM01::PVPAIInfo> killer = NpcInfoList[static_cast<std::size_t>(
      engine::Random::Range(0, static_cast<int>(NpcInfoList.size())))];
  // Stays empty when the killer has no body in NpcList.
  std::string weaponName;
  for (const Ref<Npc>& npc : NpcList) {
    if (npc && npc->NpcName() == killer->Name) {
      weaponName = std::string(engine::EnumNames<NpcWeapon>::Name(npc->EquipWeapon()));
      break;
    }
  }
  killer->SetKillNumber(QM01::SaturatingAdd(killer->KillNumber(), 1));
  const QM01::PVPCountryProxy& countries = QM01::PVPCountryProxy::Instance();
  const std::string victim = m_PvpInfoModel->GetRandomNameById(countries.GetRandomCountryId());
  // True for one of the three values 0, 1 and 2, so about one filler death in three is shown as a
  // head shot.
  const bool headShot = engine::Random::Range(0, 3) == 0;
  RaiseView(MatchViewEvents::AddKillTips,
            std::vector<engine::Payload>{killer->Name, victim, true, weaponName, headShot});
  UpdateSurvivorNum();
}

void BattleRoyaleNpcManager::OpenRevivePanel() {
  // The match may have ended during the delay before this offer; stopping time then would freeze
  // the result.
  if (IsGameOver) return;
  engine::Time::SetTimeScale(0.0f);
  // The panel's callback holds the manager weakly, so an open offer does not keep the match alive.
  const std::weak_ptr<BattleRoyaleNpcManager> weak = Weak();
  auto data = ZRCommonUIData<engine::Payload, bool>::Create(
      engine::Payload(), [weak](bool goOn) { AnswerRevive(weak, goOn); });
  HxFramework::MVC::ViewInteractionDispacher::Instance().Dispatch(
      kOpenResurrectionGamePanel,
      engine::Payload(std::shared_ptr<engine::PanelData>(std::move(data))));
}

// The offer may be answered after the match has gone; the time scale comes back regardless.
void BattleRoyaleNpcManager::AnswerRevive(const std::weak_ptr<BattleRoyaleNpcManager>& weak,
                                          bool goOn) {
  engine::Time::SetTimeScale(1.0f);
  const std::shared_ptr<BattleRoyaleNpcManager> self = weak.lock();
  if (!self || self->IsGameOver) return;
  if (!goOn) {
    self->GameOver(false);
    return;
  }
  if (FPSPlayer* player = FPSPlayer::Instance.get()) {
    // Passing the player's own transform makes the revival happen where the body lies.
    player->Revive(Ref<Transform>(player->transform()));
  }
  self->ForgetTargets();
}
