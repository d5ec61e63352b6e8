/*
 * Supplies what the mode managers share: collecting scene points, building player and bot bodies,
 * stepping the live bots, roster scores and the end of the match. A mode builds a bot with
 * CreateNpcBody or CreateRosterBot and passes it to Enlist; from then on FrameFun runs its action
 * and offers it to the mode's FrameFunAction. Bots hold views of this manager's lists through
 * LiveList, which calls shared_from_this, so none can be made in a constructor, before a
 * shared_ptr owns the manager. Draws for decisions pass through DecisionDraw, while spawning draws
 * straight from the engine's random stream.
 */
#include "match/NpcManager.h"

#include <algorithm>
#include <array>

#include "engine/content/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/KeyValueStore.h"
#include "framework/GameDispatcher.h"
#include "framework/LoadManager.h"
#include "framework/ViewDispatcher.h"
#include "match/GameAudioControl.h"
#include "match/GameManager.h"
#include "match/MatchHooks.h"
#include "match/MatchViewEvents.h"
#include "match/SystemEnum.h"
#include "npc/AIConfig.h"
#include "npc/ActionManager.h"
#include "npc/Npc.h"
#include "npc/NpcWeapon.h"
#include "player/body/FPSPlayer.h"
#include "player/weapons/WeaponBehavior.h"
#include "profile/GameInfoProxy.h"
#include "profile/PVPAIInfo.h"
#include "profile/PVPCamp.h"
#include "profile/PVPInfoModel.h"
#include "profile/Saturating.h"

using engine::Ref;
using engine::Transform;

const std::shared_ptr<NpcManager>& NpcManager::Running() {
  return GameManager::Instance().NpcManager();
}

void NpcManager::FrameFun() {
  // The test reads i before lowering it, so the unsigned index ends at 0 without wrapping. If the
  // decision at index 4 of five bots removes three of them, two remain: indices 3 and 2 are
  // skipped and the walk resumes at 1.
  for (std::size_t i = NpcList.size(); i-- > 0;) {
    // A decision may have taken more than its own NPC off the list.
    if (i >= NpcList.size()) continue;
    // A copy, not a reference: the decision below may erase from or add to NpcList, which would
    // leave a reference into the vector dangling.
    const engine::Ref<Npc> npc = NpcList[i];
    if (npc) npc->GetActionManager().FrameFun();
    // Called for empty entries too, so an override must accept an empty Ref; FinishedAction
    // answers nullopt for one.
    FrameFunAction(npc);
  }
}

void NpcManager::AddAvoidPoint() {
  const engine::Ref<engine::SceneObject> pathPoint = engine::SceneObject::Find("PathPoint");
  if (!pathPoint) {
    engine::Log::Warning("no PathPoint in the scene: the bots have no avoid points");
    return;
  }
  engine::Transform& parent = pathPoint->transform();
  // Appends without clearing, so a second call would enter every point twice.
  for (int i = 0; i < parent.childCount(); ++i) AvoidPointList.push_back(parent.GetChild(i));
}

void NpcManager::GameOver(bool isWin) {
  if (FPSPlayer::Instance && FPSPlayer::Instance->WeaponBehaviorComponent)
    if (const auto light = FPSPlayer::Instance->WeaponBehaviorComponent->muzzleLightObj)
      light->SetActive(false);
  // Set before the result is dispatched, so a GameOver handler already finds the match flagged as
  // over.
  IsGameOver = true;
  SetIsWin(isWin);
  for (const engine::Ref<Npc>& npc : NpcList) {
    if (npc) npc->GameOver();
  }
  if (FPSPlayer::Instance) FPSPlayer::Instance->zoomed = false;
}

void NpcManager::SetIsWin(bool value) {
  HxFramework::ECS::GameDispatcher::Instance().Dispatch(static_cast<int>(SystemEnum::GameOver),
                                                        engine::Payload(value));
  m_IsWin = value;
}

void NpcManager::TestMapPoint(const std::vector<engine::Ref<engine::Transform>>& points) {
  // Kept in a member because each bot's Init receives its address; a local list would be gone when
  // this method returns.
  testMapEnemies_ = {Player};
  for (const engine::Ref<engine::Transform>& point : points) {
    if (!point) continue;
    const auto body = HxFramework::LoadManager::Instance().Load<engine::ObjectTemplate>(
        "Npc/Terrorist/" + std::to_string(engine::Random::Range(0, 3)));
    if (!body) continue;
    const engine::Ref<engine::SceneObject> object =
        engine::Instantiate(body, point->position(), point->rotation());
    const engine::Ref<Npc> npc = object->AddComponent<Npc>();
    npc->Init("", &AvoidPointList, &testMapEnemies_, NpcCamp::Terrorist, 100, 100.0f, true, false,
              0.0f);
    if (npc->m_NavMeshAgent) npc->m_NavMeshAgent->Warp(point->position());
  }
}

bool NpcManager::IsTestMap() {
  const MatchHooks& hooks = MatchHooks::Current();
  // The hook is tested before the call because calling an empty std::function throws.
  return hooks.isTestMap && hooks.isTestMap();
}

void NpcManager::RaiseView(int id, engine::Payload payload) {
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(id, std::move(payload));
}

std::shared_ptr<QM01::PVPInfoModel> NpcManager::MatchRoster(std::string_view mode) {
  std::shared_ptr<QM01::PVPInfoModel> roster = QM01::GameInfoProxy::Instance().PVPInfo;
  if (roster) return roster;
  // A map opened on its own (fps --scene) has no set-up; that is a way to look at it, not a fault.
  engine::Log::Info(std::string(mode) + " match without a set-up: no bots");
  // This fallback roster is only returned, not stored in GameInfoProxy, so the caller must keep it
  // for the scores to last.
  roster = std::make_shared<QM01::PVPInfoModel>();
  roster->CreatePlayerInfo(QM01::PVPInfoModel::CurPvpCamp());
  return roster;
}

// The caller owns the cooldown and passes the same variable each frame. The call sounds on the
// frame after it has dropped below zero; a draw of 125 then sets a wait of 12.5 s.
void NpcManager::RandomRadioCall(float& cooldown) {
  if (cooldown >= 0.0f) {
    cooldown -= engine::Time::deltaTime();
    return;
  }
  static const std::array<const char*, 4> kCalls = {"followme", "hitassist", "TA_Bomb-2",
                                                    "taking_fire_need_assistance2"};
  GameAudioControl::PlaySound(kCalls[engine::Random::Range(0, 4)], 1.0f);
  cooldown = static_cast<float>(engine::Random::Range(50, 200)) * 0.1f;
}

// The returned Ref is the child that acts as the player, not the root of the new object. A missing
// point or template gives an empty Ref before anything is created.
Ref<Transform> NpcManager::CreatePlayerAt(const Ref<Transform>& point) {
  if (!point) return {};
  const auto body =
      HxFramework::LoadManager::Instance().Load<engine::ObjectTemplate>("Player/Player");
  if (!body) return {};
  const Ref<engine::SceneObject> object =
      engine::Instantiate(body, point->position(), point->rotation());
  return object->transform().Find("FPS Player");
}

engine::Ref<Npc> NpcManager::CreateNpcBody(const std::string& folder, const Ref<Transform>& point) {
  if (!point) return {};
  const auto body = HxFramework::LoadManager::Instance().Load<engine::ObjectTemplate>(
      "Npc/" + folder + "/" + std::to_string(engine::Random::Range(0, 3)));
  if (!body) return {};
  const Ref<engine::SceneObject> object =
      engine::Instantiate(body, point->position(), point->rotation());
  // A template may already carry an Npc; adding one only when it is absent avoids a second on the
  // same body. The caller still has to call Init.
  Ref<Npc> npc = object->GetComponent<Npc>();
  if (!npc) npc = object->AddComponent<Npc>();
  return npc;
}

// The bands are upper bounds, not widths: 0 to 14 gives AWM, 15 to 29 gives M9, and 30 to 99 gives
// AKMS. Moving the first bound therefore changes the M9 share as well.
NpcWeapon NpcManager::DrawBotWeapon() {
  constexpr int kAwmBand = 15;
  constexpr int kM9Band = 30;
  const int draw = engine::Random::Range(0, 100);
  return draw < kAwmBand ? NpcWeapon::AWM : draw < kM9Band ? NpcWeapon::M9 : NpcWeapon::AKMS;
}

// `aiInfo` must not be null, and `everyone` must belong to this manager, since LiveList ties the
// view's life to the manager's. The body joins `everyone` only after Init, yet the view is of that
// same list. The bot is not on NpcList when this returns; it needs Enlist before FrameFun will
// step it.
Ref<Npc> NpcManager::CreateRosterBot(const std::string& name,
                                     const std::shared_ptr<QM01::PVPAIInfo>& aiInfo,
                                     const Ref<Transform>& point, const RosterBot& how,
                                     std::vector<Ref<Transform>>& everyone, Roster& roster) {
  const Ref<Npc> npc = CreateNpcBody(aiInfo->Camp == PVPCamp::RED ? "Terrorist" : "Police", point);
  if (!npc) return {};
  if (how.setUp) how.setUp(*npc);
  npc->Init(name, &AvoidPointList, LiveList(everyone), NpcCamp::None, how.hp, 1.0f, false,
            how.enemy, how.invincibleSeconds);
  const Ref<Transform> self(npc->transform());
  everyone.push_back(self);
  // Rows are matched by the identity of the info object, not by name, so two bots with equal names
  // keep separate bodies.
  for (auto& entry : roster) {
    if (entry.first == aiInfo) entry.second = self;
  }
  npc->SetEquipWeapon(DrawBotWeapon(), 1.0f);
  // An empty list has no valid index to draw, so the bot is then left without a first destination.
  if (!AvoidPointList.empty()) {
    npc->SetTargetPosition(
        AvoidPointList[engine::Random::Range(0, static_cast<int>(AvoidPointList.size()))]);
  }
  return npc;
}

// The return value tells the caller which row was changed; None means neither name is in the
// roster. Each row must hold a non-null info, as it is read unchecked.
NpcManager::RosterRow NpcManager::CountRosterKill(Roster& roster, const std::string& killName,
                                                  const std::string& victimName, int killWorth) {
  for (auto& [info, body] : roster) {
    if (info->Name == killName) {
      info->SetKillNumber(QM01::SaturatingAdd(info->KillNumber(), killWorth));
      return RosterRow::Killer;
    }
    if (info->Name == victimName) {
      info->SetDieNumber(QM01::SaturatingAdd(info->DieNumber(), 1));
      return RosterRow::Victim;
    }
  }
  return RosterRow::None;
}

// Only the body is cleared: the row and its kill and death counts stay, and CreateRosterBot can
// fill the body in again.
void NpcManager::ForgetBody(Roster& roster, const Ref<Transform>& body) {
  for (auto& entry : roster) {
    if (entry.second == body) entry.second = {};
  }
}

void NpcManager::ForgetTargets() {
  for (const Ref<Npc>& npc : NpcList) {
    if (npc) npc->AppointAtkTarget({});
  }
}

void NpcManager::Enlist(const Ref<Npc>& npc) {
  NpcList.push_back(npc);
  RaiseView(MatchViewEvents::AddNpcToRader,
            std::vector<engine::Payload>{Ref<Transform>(npc->transform()), true});
}

bool NpcManager::CountFirstPlay(const char* key, int limit) {
  engine::KeyValueStore& store = engine::KeyValueStore::Current();
  const int played = store.GetInt(key, 0);
  // The limit itself still counts: with limit 2, stored values 0, 1 and 2 return true, making
  // three plays, and the counter then rests at 3. An absent key reads as 0.
  if (played > limit) return false;
  store.SetInt(key, played + 1);
  return true;
}

void NpcManager::SetDeviationByGap(float saved, int gap) {
  constexpr float kMinDeviation = 0.05f;
  // With a saved value of 1, a gap of 0 gives 0.9 and a gap of 5 gives 1.215. A negative gap
  // lowers it; at -15 the factor is below zero, and the floor keeps the result at 0.05.
  const float deviation = saved * 0.9f * (1.0f + 0.07f * static_cast<float>(gap));
  AIConfig::SetShootDeviation(std::max(deviation, kMinDeviation));
}

Ref<Transform> NpcManager::DrawPoint(const std::vector<Ref<Transform>>& points) const {
  if (points.empty()) return {};
  return points[static_cast<std::size_t>(DecisionDraw(0, static_cast<int>(points.size())))];
}

// A forced draw must respect the same half-open range, because DrawPoint uses the result directly
// as an index.
int NpcManager::DecisionDraw(int min, int maxExclusive) const {
  return decisionDraw_ ? decisionDraw_(min, maxExclusive)
                       : engine::Random::Range(min, maxExclusive);
}

// Removes every entry equal to the item; one that is not in the list changes nothing.
void NpcManager::Erase(std::vector<Ref<Transform>>& list, const Ref<Transform>& item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

void NpcManager::CollectPoints(const char* name, std::vector<Ref<Transform>>& list) {
  const Ref<engine::SceneObject> group = engine::SceneObject::Find(name);
  if (group) {
    for (int i = 0; i < group->transform().childCount(); ++i) {
      list.push_back(group->transform().GetChild(i));
    }
  }
  if (list.empty()) engine::Log::Warning(std::string("no spawn points in ") + name);
}

// 10000 is a multiple of 100, so the remainder favours no value. A forced draw of 1234 rolls 34.
int NpcManager::DecisionRoll() const { return DecisionDraw(0, 10000) % 100; }

std::optional<ActionEnum> NpcManager::FinishedAction(const Ref<Npc>& npc) {
  if (!npc) return std::nullopt;
  const auto& action = npc->GetActionManager().CurAction();
  if (!action || !action->IsFinished()) return std::nullopt;
  return action->Label();
}

// The table points at AvoidPointList and its draw captures this manager, so it must not be used
// after the manager is gone.
GunDecisions NpcManager::GunTable(float movePointProbability, float moveProbability,
                                  float throwGrenadesProbability) const {
  GunDecisions table;
  table.movePointProbability = movePointProbability;
  table.moveProbability = moveProbability;
  table.throwGrenadesProbability = throwGrenadesProbability;
  table.avoidPoints = &AvoidPointList;
  table.draw = DecisionDraws();
  return table;
}

NpcManager::Draw NpcManager::DecisionDraws() const {
  // DecisionDraw is looked up at each call, so draws set later through SetDecisionDraws also reach
  // tables already made.
  return [this](int min, int maxExclusive) { return DecisionDraw(min, maxExclusive); };
}
